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

// What a text field draws for a character that stands beside a number, for
// judging whether the field shows a plain number.
//
// The white space that a field draws as a blank: the blank, the tab, the
// line breaks (LF, VT, FF, CR, U+2028 line and U+2029 paragraph separator)
// and the space separators. Not among them: the Ogham space mark U+1680,
// which fonts draw as a dash much like a minus sign, and the next-line
// control U+0085, which they draw as a box.
bool IsShownAsBlank(char32_t code);

// The invisible format characters that a field draws as nothing and that
// leave the digits beside them in their order: the soft hyphen, the
// zero-width space and joiners, the left-to-right mark, the word joiner and
// the invisible operators, the byte-order mark, the tags and their like. Not
// among them: the characters that reorder text (the right-to-left and Arabic
// letter marks, the embeddings, overrides and isolates), beside which digits
// show in another order than the one they are stored in, and those that
// fonts draw as a blank or a box (the interlinear annotation marks, the
// Egyptian hieroglyph and shorthand format controls).
bool IsShownAsNothing(char32_t code);

// The right-to-left marks (U+200F and the Arabic letter mark U+061C), drawn
// as nothing. Beside a digit at the end of a number they change nothing a
// field shows; inside the number or beside a point they move the digits
// ("85<RLM>.3" shows as "3.85", "<RLM>.5" as "5.").
bool IsRightToLeftMark(char32_t code);

// The ASCII character whose fullwidth form (U+FF01 to U+FF5E) the code is,
// such as '8' for U+FF18; any other code unchanged.
char32_t AsciiForm(char32_t code);

}  // namespace fw
