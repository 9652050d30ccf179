/*
 * Builds each record kind's entry order at compile time, from the twelve-name control head joined
 * with the kind's own names; a line lists all of its own. Static assertions check that these
 * orders and the vocabulary agree. At run time, lookups go through an index built once on first
 * use. FindPropertyName maps a name to its vocabulary row through a hash map. Carries then tests
 * that row's position in a bit set kept per kind. EntryOrder and KindName read the kind's row of
 * kKinds directly, at the enum's value.
 */
#include "framework/records/PropertyVocabulary.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <unordered_map>

namespace fw {

namespace {

using enum PropertyType;

constexpr const auto& kVocabulary = kPropertyVocabulary;

template <std::size_t N>
using Names = std::array<std::string_view, N>;

// Concatenates two name arrays at compile time, head first. Example: kControlHead (12) joined with
// 26 button names gives Names<38>.
template <std::size_t N, std::size_t M>
constexpr Names<N + M> Join(const Names<N>& head, const Names<M>& tail) {
    Names<N + M> joined{};
    std::copy(head.begin(), head.end(), joined.begin());
    std::copy(tail.begin(), tail.end(), joined.begin() + N);
    return joined;
}

// clang-format off
constexpr Names<22> kWindow{
    "Placement", "Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight", "Frame",
    "Composite", "HasBackColor", "BackColor", "Title", "Visible", "FullScreen", "MenuBarVisible",
    "CloseButton", "Resizeable", "LiveResize", "MaximizeButton", "MinimizeButton", "FullScreenButton",
    "MacProcID",
};
// clang-format on

// The first twelve entries of every control record but a line's.
// clang-format off
constexpr Names<12> kControlHead{
    "Name", "Index", "Left", "Top", "Width", "Height",
    "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex", "TabIndex",
};

// A Names<N> count that does not match its list fails to build. Too many names is an error, and
// too few leaves default elements that the IsRecordPropertyName check rejects.
constexpr auto kBevelButton = Join(kControlHead, Names<26>{
    "TabStop", "InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled",
    "Caption", "CaptionAlign", "CaptionPlacement", "CaptionDelta", "IconAlign", "IconDX", "IconDY",
    "Bevel", "HasMenu", "HasBackColor", "BackColor", "TextColor", "Value", "MenuValue", "ButtonType",
    "AcceptFocus", "TextFont", "Bold", "Italic", "Underline",
});

constexpr auto kCanvas = Join(kControlHead, Names<11>{
    "TabStop", "Visible", "HelpTag", "AutoDeactivate", "Enabled",
    "UseFocusRing", "AcceptFocus", "AcceptTabs", "DoubleBuffer", "EraseBackground", "InitialParent",
});

constexpr auto kLabel = Join(kControlHead, Names<17>{
    "Text", "TextAlign", "TextColor", "Multiline", "Enabled", "Visible", "Selectable", "Transparent",
    "HelpTag", "AutoDeactivate", "TextFont", "Bold", "Italic", "Underline",
    "DataSource", "DataField", "InitialParent",
});

constexpr auto kGroupBox = Join(kControlHead, Names<11>{
    "TabStop", "Caption", "Enabled", "Visible", "HelpTag", "AutoDeactivate",
    "TextFont", "Bold", "Italic", "Underline", "InitialParent",
});

constexpr auto kRadioButton = Join(kControlHead, Names<12>{
    "TabStop", "Caption", "Enabled", "Visible", "HelpTag", "AutoDeactivate",
    "TextFont", "Bold", "Italic", "Underline", "Value", "InitialParent",
});

// Only the result fields' records end with InitialParent; the input fields'
// records stop before it.
constexpr auto kTextField = Join(kControlHead, Names<26>{
    "TabStop", "Border", "Password", "UseFocusRing", "TextColor", "BackColor", "Enabled", "Format",
    "Visible", "HelpTag", "AutoDeactivate", "TextFont", "Bold", "Italic", "Underline",
    "CueText", "Text", "Mask", "ReadOnly", "LimitText", "AcceptTabs", "Alignment",
    "AutomaticallyCheckSpelling", "DataSource", "DataField", "InitialParent",
});

constexpr auto kTextArea = Join(kControlHead, Names<29>{
    "TabStop", "Border", "Multiline", "ScrollbarHorizontal", "ScrollbarVertical", "Styled",
    "UseFocusRing", "TextColor", "BackColor", "Enabled", "Format", "Visible", "HelpTag",
    "AutoDeactivate", "HideSelection", "TextFont", "Bold", "Italic", "Underline",
    "Text", "Mask", "ReadOnly", "LimitText", "AcceptTabs", "Alignment",
    "AutomaticallyCheckSpelling", "DataSource", "DataField", "InitialParent",
});
// clang-format on

// A line has no locks and no TabIndex, and lists Top before Left.
// clang-format off
constexpr Names<15> kLine{
    "Name", "Index", "Top", "Left", "Width", "Height", "X1", "X2", "Y1", "Y2",
    "TabPanelIndex", "Visible", "BorderWidth", "LineColor", "InitialParent",
};
// clang-format on

struct Kind {
    RecordKind kind;
    std::string_view name;
    // Views one of the constexpr name arrays above, so it stays valid for the whole program.
    std::span<const std::string_view> order;
};

// In the order of RecordKind, so a kind's row is at its own index.
constexpr std::array<Kind, 9> kKinds{{
    {RecordKind::Window, "Window", kWindow},
    {RecordKind::BevelButton, "BevelButton", kBevelButton},
    {RecordKind::Canvas, "Canvas", kCanvas},
    {RecordKind::Label, "Label", kLabel},
    {RecordKind::GroupBox, "GroupBox", kGroupBox},
    {RecordKind::RadioButton, "RadioButton", kRadioButton},
    {RecordKind::TextField, "TextField", kTextField},
    {RecordKind::TextArea, "TextArea", kTextArea},
    {RecordKind::Line, "Line", kLine},
}};

// A linear search, used only by the compile-time checks.
constexpr bool Lists(std::span<const std::string_view> order, std::string_view name) {
    return std::ranges::find(order, name) != order.end();
}

template <class Range, class Key>
constexpr bool EachOnce(const Range& range, Key key) {
    for (auto it = range.begin(); it != range.end(); ++it) {
        // Looks for an earlier element with the same key. Example: for {"A", "B", "A"}, the third
        // element finds the first, so the result is false.
        if (std::find_if(range.begin(), it, [&](const auto& other) { return key(other) == key(*it); }) != it) {
            return false;
        }
    }
    return true;
}

// The tables are checked while the program is compiled: a misspelt or
// missing name in an entry order, a name listed twice, a vocabulary name that
// no kind carries, or a kind out of its place does not build.
static_assert(EachOnce(kVocabulary, [](const PropertyName& row) { return row.name; }));
// Within each kind's order, every name appears once and is a vocabulary name.
static_assert(std::ranges::all_of(kKinds, [](const Kind& kind) {
    const auto byName = [](std::string_view name) { return name; };
    return EachOnce(kind.order, byName) &&
           std::ranges::all_of(kind.order, [](std::string_view name) { return IsRecordPropertyName(name); });
}));
// Every vocabulary name is carried by at least one kind.
static_assert(std::ranges::all_of(kVocabulary, [](const PropertyName& row) {
    return std::ranges::any_of(kKinds, [&](const Kind& kind) { return Lists(kind.order, row.name); });
}));
// Each kind's row sits at its enum value, which KindRow and Index rely on.
static_assert([] {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    }
    return true;
}());

// at() throws std::out_of_range for a value outside the enum's nine.
const Kind& KindRow(RecordKind kind) { return kKinds.at(static_cast<std::size_t>(kind)); }

// The lookups that reading and applying every record makes for each entry,
// indexed once: the vocabulary's row by name, and by kind which rows it
// carries.
struct Index {
    std::unordered_map<std::string_view, const PropertyName*> rows;
    // One bit set per kind. A bit's index is the name's position in the vocabulary, the same index
    // NamesSeen uses.
    std::array<std::bitset<kPropertyNameCount>, kKinds.size()> carried;

    Index() {
        for (const PropertyName& row : kVocabulary) rows.emplace(row.name, &row);
        for (const Kind& kind : kKinds) {
            for (std::string_view name : kind.order) {
                // rows.at cannot throw here, since the static assertions prove every name in an
                // order is in the vocabulary.
                carried[static_cast<std::size_t>(kind.kind)].set(
                    static_cast<std::size_t>(rows.at(name) - kVocabulary.data()));
            }
        }
    }
};

const Index& TheIndex() {
    // Built once on the first lookup. C++ makes this initialisation of a local static thread-safe.
    static const Index index;
    return index;
}

}  // namespace

std::span<const PropertyName> PropertyVocabulary() { return kVocabulary; }

const PropertyName* FindPropertyName(std::string_view name) {
    const auto& rows = TheIndex().rows;
    const auto found = rows.find(name);
    return found == rows.end() ? nullptr : found->second;
}

std::span<const std::string_view> EntryOrder(RecordKind kind) { return KindRow(kind).order; }

// An unknown name returns false before any bit set is read. Example: Carries(RecordKind::Line,
// "LockLeft") is false because kLine lists no locks.
bool Carries(RecordKind kind, std::string_view name) {
    const PropertyName* row = FindPropertyName(name);
    return row && TheIndex()
                      .carried.at(static_cast<std::size_t>(kind))
                      .test(static_cast<std::size_t>(row - kVocabulary.data()));
}

std::string_view KindName(RecordKind kind) { return KindRow(kind).name; }

}  // namespace fw
