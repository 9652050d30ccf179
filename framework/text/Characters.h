#pragma once
// What the reading of numbers needs to know about Unicode characters beyond
// ASCII. Numbers reach the program pasted from web pages, PDFs and word
// processors, which put invisible marks and wide spaces around them, and
// typed through input methods, which write the fullwidth forms of digits.

namespace fw {

// Blanks in front of a number: the blank and the tab, every Unicode space
// separator (no-break, narrow no-break, en, em, thin, ideographic and the
// others) and every invisible format character.
bool IsBlankCharacter(char32_t code);

// The invisible format characters: zero-width spaces and joiners, the
// direction marks, embeddings, overrides and isolates, the byte-order mark,
// the soft hyphen and the other characters of their kind that draw nothing.
// The format characters that draw a sign (the Arabic number signs and their
// like) are not among them.
bool IsInvisibleFormat(char32_t code);

// The ASCII character whose fullwidth form (U+FF01 to U+FF5E) the code is,
// such as '8' for U+FF18; any other code unchanged.
char32_t AsciiForm(char32_t code);

}  // namespace fw
