/*
 * Builds a test form that matches the application's main window. BuildSampleForm gives the window
 * its title, size and white background. It then adds twelve controls through window.Add, each
 * identified by a name string, and places every control that has a rectangle with Place. Text
 * controls get their font through Letter. Each Ref that Add returns is kept in a SampleForm, so
 * tests can bind events to a control and find its widget. SampleBanner makes the canvas's backdrop
 * as a raw RGBA pixel buffer.
 */
#pragma once
// A form with one control of each kind, laid out, lettered and coloured the
// way the application's main window is, for the Qt toolkit's tests and for
// the demo that screenshots it.

#include "framework/ui/BevelButton.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/RadioButton.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "tests/framework/ui/TestWindow.h"

#include <cstdint>
#include <vector>

// Each field is the Ref that window.Add returned for that control, so tests reach the same object
// the window holds.
struct SampleForm {
    fw::Ref<fw::Canvas> banner;
    fw::Ref<fw::Label> note;
    fw::Ref<fw::GroupBox> group;
    fw::Ref<fw::RadioButton> first;
    fw::Ref<fw::RadioButton> second;
    fw::Ref<fw::Line> rule;
    fw::Ref<fw::Label> heading;
    fw::Ref<fw::TextField> field;
    fw::Ref<fw::Label> warning;
    fw::Ref<fw::TextArea> area;
    fw::Ref<fw::BevelButton> button;
    fw::Ref<fw::BevelButton> idle;
};

// A green band that fades to white from left to right.
inline fw::Ref<fw::Picture> SampleBanner(std::int32_t width, std::int32_t height) {
    // Four bytes per pixel in R, G, B, A order, row after row. The cast makes the reserve product
    // size_t arithmetic rather than int.
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // Multiplying before dividing keeps the integer steps. At x = 0 the pixel is 0,128,0.
            // At x = 399 of a width of 400, fade is 101745 / 400 = 254 and green is 128 + 50673 /
            // 400 = 128 + 126 = 254, so the right edge is nearly white.
            const auto fade = static_cast<std::uint8_t>(255 * x / width);
            const auto green = static_cast<std::uint8_t>(128 + 127 * x / width);
            rgba.insert(rgba.end(), {fade, green, fade, 255});
        }
    }
    // The buffer is moved into the Picture along with the dimensions it was built for.
    return std::make_shared<fw::Picture>(width, height, std::move(rgba));
}

// Sets the rectangle through the four properties' Set calls. Line is not placed this way: it uses
// endpoints.
template <class T>
void Place(T& control, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    control.Left.Set(left);
    control.Top.Set(top);
    control.Width.Set(width);
    control.Height.Set(height);
}

// bold defaults to false, so plain text needs only a font and a size.
inline void Letter(fw::TextControl& control, const char* font, float size, bool bold = false) {
    control.TextFont.Set(font);
    control.TextSize.Set(size);
    control.Bold.Set(bold);
}

// Fills the given window in place and returns the Refs. Calling it twice on one window adds a
// second set of controls with the same names.
inline SampleForm BuildSampleForm(TestWnd& window) {
    window.Title.Set("Toolkit sample");
    window.Width.Set(420);
    window.Height.Set(300);
    window.HasBackColor.Set(true);
    window.BackColor.Set(fw::Color{0xFF, 0xFF, 0xFF});

    SampleForm form;
    // The backdrop is made at the banner's own 400 by 40 size.
    form.banner = window.Add<fw::Canvas>("banner");
    Place(*form.banner, 10, 4, 400, 40);
    form.banner->Backdrop.Set(SampleBanner(400, 40));

    form.note = window.Add<fw::Label>("note");
    // The top of 28 lies within the banner's band from 4 to 44, so this label is drawn over the
    // banner.
    Place(*form.note, 110, 28, 200, 16);
    Letter(*form.note, "System", 11, true);
    form.note->TextColor.Set(fw::Color{0x00, 0x6D, 0x00});
    form.note->TextAlign.Set(1);
    form.note->Text.Set("A line over the banner");

    form.group = window.Add<fw::GroupBox>("group");
    Place(*form.group, 10, 52, 400, 84);
    Letter(*form.group, "Times", 14, true);
    form.group->Caption.Set("Chi-Square");

    // The second argument names the group box. Both radio buttons, at tops 78 and 104, fall inside
    // the group's band from 52 to 136.
    form.first = window.Add<fw::RadioButton>("first", "group");
    Place(*form.first, 30, 78, 180, 20);
    Letter(*form.first, "Times", 14);
    form.first->Caption.Set("ML Goodness-of-fit");

    form.second = window.Add<fw::RadioButton>("second", "group");
    Place(*form.second, 30, 104, 180, 20);
    Letter(*form.second, "Times", 14);
    form.second->Caption.Set("Satorra-Bentler Scaled");

    form.rule = window.Add<fw::Line>("rule");
    // A horizontal rule at y 146 from x 10 to 410, between the group and the heading.
    form.rule->X1.Set(10);
    form.rule->Y1.Set(146);
    form.rule->X2.Set(410);
    form.rule->Y2.Set(146);
    form.rule->BorderWidth.Set(2);
    form.rule->LineColor.Set(fw::Color{0x00, 0x80, 0x00});

    form.heading = window.Add<fw::Label>("heading");
    Place(*form.heading, 10, 160, 120, 20);
    Letter(*form.heading, "Times", 14);
    form.heading->TextAlign.Set(2);
    form.heading->Text.Set("ML Chi-Square");

    form.field = window.Add<fw::TextField>("field");
    Place(*form.field, 138, 160, 80, 20);
    Letter(*form.field, "Courier", 12);
    form.field->Alignment.Set(2);
    // Five is the text limit. TabIndex 1 here and 2 on the area order these two controls for
    // tabbing.
    form.field->LimitText.Set(5);
    form.field->TabIndex.Set(1);

    form.warning = window.Add<fw::Label>("warning");
    Place(*form.warning, 230, 154, 180, 30);
    Letter(*form.warning, "System", 10);
    form.warning->TextColor.Set(fw::Color{0xDD, 0x00, 0x00});
    form.warning->TextAlign.Set(2);
    form.warning->Multiline.Set(true);
    // The text holds a carriage return between its two parts, and Multiline is set with it.
    form.warning->Text.Set("Warning: Negative chi-square\rdifference");

    form.area = window.Add<fw::TextArea>("area");
    Place(*form.area, 10, 190, 400, 60);
    Letter(*form.area, "System", 12);
    form.area->Text.Set("A text area\rwith two lines");
    form.area->TabIndex.Set(2);

    form.button = window.Add<fw::BevelButton>("button");
    // The two buttons sit side by side, at left 10 and 110, each 90 wide with a 10 gap.
    Place(*form.button, 10, 258, 90, 35);
    Letter(*form.button, "Times", 14);
    form.button->Caption.Set("Calculate");

    form.idle = window.Add<fw::BevelButton>("idle");
    Place(*form.idle, 110, 258, 90, 35);
    Letter(*form.idle, "Times", 14);
    form.idle->Caption.Set("\xE2\x86\x90 New");
    // Only this button is disabled. The tests bind MouseDown on it as well as on the enabled one.
    form.idle->Enabled.Set(false);
    return form;
}
