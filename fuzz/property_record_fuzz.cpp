// Feeds arbitrary bytes to the property record reader and to SetProperties_.
// The first byte picks the object the rest is applied to (a window or one of
// the eight controls, in a window that also holds a group box named "Box").
#include "framework/records/PropertyRecord.h"
#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/SetProperties.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

std::vector<std::optional<fw::PropertyValue>> StateOf(const fw::Window& window) {
    std::vector<std::optional<fw::PropertyValue>> values;
    const auto take = [&](const fw::PropertyOwner& owner) {
        for (const auto* property : owner.Properties()) values.push_back(property->Value());
    };
    take(window);
    for (const auto& control : window.Controls()) take(*control);
    return values;
}

template <class T>
fw::Ref<fw::RectControl> Add(fw::Window& window, const char* name) {
    auto control = window.New_2(T::Lookup_2());
    window.AddControl_(name, control);
    control->Name.Set(name);
    return control;
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view record(reinterpret_cast<const char*>(data) + 1, size - 1);

    // A record that reads writes back to the same bytes; one that does not
    // names an offset inside it.
    const fw::RecordReading reading = fw::ReadRecord(record);
    if (reading.error) {
        Check(reading.error->offset <= record.size() && reading.entries.empty());
    } else {
        Check(fw::WriteRecord(reading.entries) == record);
    }

    // No toolkit is installed and the window is never constructed, so it
    // stays out of the framework's window list and dies with this input.
    auto window = std::make_shared<fw::Window>();
    Add<fw::GroupBox>(*window, "Box");
    const std::vector<fw::Ref<fw::Object>> subjects{
        window,
        Add<fw::BevelButton>(*window, "B"),
        Add<fw::Canvas>(*window, "C"),
        Add<fw::Label>(*window, "L"),
        Add<fw::GroupBox>(*window, "G"),
        Add<fw::RadioButton>(*window, "R"),
        Add<fw::TextField>(*window, "F"),
        Add<fw::TextArea>(*window, "A"),
        Add<fw::Line>(*window, "N"),
    };
    auto& subject = *subjects[data[0] % subjects.size()];
    const auto before = StateOf(*window);
    try {
        fw::SetProperties_(subject, record);
    } catch (const fw::PropertyRecordException&) {
        Check(StateOf(*window) == before);
        return 0;
    }
    // Applied: every entry reads back from the object.
    Check(!reading.error);
    const auto& owner = dynamic_cast<const fw::PropertyOwner&>(subject);
    for (const auto& entry : reading.entries) Check(owner.FindProperty(entry.name)->Value() == entry.value);
    return 0;
}
