#pragma once
// The main window: the form on which the user chooses the test and the SEM
// program, types the two models' fit statistics and reads the results. The
// window keeps no state of its own; every handler reaches each control by its
// name afresh.

#include "framework/BevelButton.h"
#include "framework/ClassRecord.h"
#include "framework/Window.h"

#include <cstdint>
#include <string_view>

// A field that must not be empty, and the message that says so.
struct RequiredField {
    std::string_view field;
    int message;
};

class ControlWnd : public fw::Window {
public:
    static const fw::ClassRecord& Lookup_() { return fw::LookupClass(ctbl_, &ctblinit_); }
    static void ctblinit_();

    void CreateControls();

    // The control registered under the name, cast to its class; nil when no
    // control of that name exists yet.
    template <class T>
    fw::Ref<T> Control(std::string_view name) const {
        return fw::CheckCast<T>(ControlByName_(name), T::Lookup_());
    }

    // Calculate: checks the form, computes the chosen difference test and
    // shows its results. Returns false on every path (the click is not claimed).
    bool computeBtn_MouseDown(fw::Ref<fw::BevelButton> button, std::int32_t x, std::int32_t y);

private:
    inline static fw::ClassRecord* ctbl_ = nullptr;

    template <class T>
    T& Use(std::string_view name) const {
        return fw::Deref(Control<T>(name));
    }
    bool FieldIsEmpty(std::string_view name) const;
    void Refuse(int message) const;
    // Refuses the request with the message of the first empty field, if any.
    bool RefusedForEmptyField(std::span<const RequiredField> fields) const;
    void ShowControls(std::span<const std::string_view> names) const;
    void ShowDifferences(double mlDifference, std::int32_t dfDifference) const;
};
