/*
 * Tests a date picker that writes the chosen day into an input field as day-month-year text. The
 * fixture pins "today" to a fixed day and collects the field's change notifications, so stepping
 * over month and year ends gives the same strings on whatever day the tests run.
 */
#include "UiFixture.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/InputField.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using ui::DatePicker;

class DatePickerTests : public UiFixture {
protected:
    DatePickerTests() { DatePicker::SetTodayForTests(DatePicker::Day{2026y / 12 / 31}); }
    // The pinned day is static and outlives the fixture, so it is cleared here to keep it out of
    // other tests.
    ~DatePickerTests() override { DatePicker::SetTodayForTests(std::nullopt); }

    engine::Node& node = Area(canvas, "Date", {500, 500}, {300, 80});
    ui::InputField& field = node.AddComponent<ui::InputField>();
    DatePicker& picker = MakePicker();
    std::vector<std::string> changes;

    DatePicker& MakePicker() {
        auto& p = node.AddComponent<DatePicker>();
        p.field = field;
        field.onValueChanged.Connect(field, [this](const std::string& text) { changes.push_back(text); });
        return p;
    }
};

TEST_F(DatePickerTests, WritesThePickedDayIntoItsFieldWithTheChangeNotification) {
    picker.SelectToday();
    picker.StepDays(1);
    // From 1 January, 31 days back is 1 December, 61 is 1 November and 62 is 31 October.
    picker.StepDays(-62);
    EXPECT_THAT(changes, testing::ElementsAre("31-12-2026", "01-01-2027", "31-10-2026"));
    EXPECT_EQ(picker.Selected(), DatePicker::Day{2026y / 10 / 31});
}

TEST_F(DatePickerTests, ParsesOnlyWholeDaysOfTheCalendar) {
    EXPECT_EQ(DatePicker::Parse("29-02-2028"), DatePicker::Day{2028y / 2 / 29});
    // In turn: no leap year, no leading zeros, wrong separators, letters, day zero, month 13 and
    // no text.
    for (const char* text : {"29-02-2027", "1-1-2026", "01/01/2026", "aa-01-2026", "00-01-2026", "01-13-2026", ""}) {
        EXPECT_EQ(DatePicker::Parse(text), std::nullopt) << text;
    }
    EXPECT_EQ(DatePicker::Format(DatePicker::Day{2026y / 3 / 7}), "07-03-2026");
}

} // namespace
