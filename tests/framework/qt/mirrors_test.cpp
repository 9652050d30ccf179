// The names the peers' tables may mirror beside the record vocabulary are
// properties that the model really has, and none of them is a record's.

#include "framework/qt/Mirrors.h"
#include "framework/app/Application.h"
#include "framework/menus/MenuItem.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/Window.h"

#include <gtest/gtest.h>

TEST(MirrorsTest, EveryCodeOnlyNameIsAPropertyOfTheModelThatNoRecordHolds) {
    const fw::Window window;
    const fw::TextArea area;
    const fw::Canvas canvas;
    const fw::Application application;
    const fw::MenuItem item;
    const fw::PropertyOwner* owners[] = {&window, &area, &canvas, &application, &item};
    for (const std::string_view name : fw::kCodeOnlyProperties) {
        const bool found = std::any_of(std::begin(owners), std::end(owners),
                                       [&](const fw::PropertyOwner* owner) { return owner->FindProperty(name); });
        EXPECT_TRUE(found) << name;
        EXPECT_FALSE(fw::IsRecordPropertyName(name)) << name;
    }
}
