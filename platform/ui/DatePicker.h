#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class InputField;

// A day picked by stepping a day at a time from the one it holds. It writes the day it holds into its text field
// as "dd-MM-yyyy", with the field's change notification, so a screen reads the picked day from the field as a
// text. Today is the local calendar's day unless a test fixes it.
class DatePicker : public engine::Component {
public:
    using Day = std::chrono::year_month_day;

    // Where the picked day shows; may be absent.
    engine::Ref<InputField> field;

    // The local calendar's day, or the one a test fixed.
    static Day Today();
    // Fixes today for tests; none goes back to the calendar.
    static void SetTodayForTests(std::optional<Day> day);
    // "07-03-2026".
    static std::string Format(Day day);
    // The day of a "dd-MM-yyyy" text; none for any other text or a day the calendar does not have.
    static std::optional<Day> Parse(std::string_view text);

    Day Selected() const { return selected_; }
    void Select(Day day);
    void SelectToday() { Select(Today()); }
    // Moves the day by whole days, over month and year ends.
    void StepDays(int days);

private:
    Day selected_ = Today();
};

} // namespace ui
