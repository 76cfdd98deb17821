/*
 * Holds one calendar day and converts days to and from a fixed ten-character text. Stepping and
 * picking today both end in Select, which stores the day and then writes the field if there is
 * one. Today looks at a process-wide override before it reads the system clock.
 */
#include "platform/ui/DatePicker.h"

#include "platform/ui/InputField.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace ui {
namespace {

std::optional<DatePicker::Day> g_fixedToday;

// The decimal of exactly `count` digits at `at`, or none.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    const char* first = text.data() + at;
    const char* last = first + count;
    auto [end, error] = std::from_chars(first, last, value);
    // A parse that stops early is refused: "7-" yields 7 but ends one character before last.
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace

DatePicker::Day DatePicker::Today() {
    if (g_fixedToday) {
        return *g_fixedToday;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so March 2026 arrives as 126 and 2.
    return Day{std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
               std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

void DatePicker::SetTodayForTests(std::optional<Day> day) {
    g_fixedToday = day;
}

std::string DatePicker::Format(Day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
    return text;
}

std::optional<DatePicker::Day> DatePicker::Parse(std::string_view text) {
    // The length is tested first, so the fixed offsets below stay inside the text.
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') {
        return std::nullopt;
    }
    const std::optional<int> dd = Digits(text, 0, 2);
    const std::optional<int> mm = Digits(text, 3, 2);
    const std::optional<int> yyyy = Digits(text, 6, 4);
    if (!dd || !mm || !yyyy) {
        return std::nullopt;
    }
    const Day day{std::chrono::year{*yyyy}, std::chrono::month{static_cast<unsigned>(*mm)},
                  std::chrono::day{static_cast<unsigned>(*dd)}};
    // Three readable numbers need not make a day: 31-02-2026 gets this far and is refused here.
    if (!day.ok()) {
        return std::nullopt;
    }
    return day;
}

void DatePicker::Select(Day day) {
    selected_ = day;
    if (InputField* text = field.Get()) {
        text->SetText(Format(day));
    }
}

void DatePicker::StepDays(int days) {
    // Adding to a day count carries over month ends: 31-01-2026 plus 1 is 01-02-2026.
    Select(Day{std::chrono::sys_days{selected_} + std::chrono::days{days}});
}

} // namespace ui
