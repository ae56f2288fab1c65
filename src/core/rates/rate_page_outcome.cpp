/*
 * Runs the opening steps shared by the rate pages and formats their common lines. BeginRatePage
 * handles the date order, the interval and an empty amount. OpenRatePage adds the early-start
 * refusal, empties the results, reads the amount and writes the echo. Each step writes its own
 * outcome field and stops at the first failure, so later fields keep their defaults.
 */
#include "core/rates/rate_page_outcome.h"

#include "core/amounts/number_text.h"
#include "core/rates/benchmark_rates.h"

namespace lumtar {

std::optional<Period> BeginRatePage(RatePageOutcome& outcome, const CivilDate& start,
                                    const CivilDate& end, std::string_view amountText) {
    if (end < start) {
        // Reversed dates replace the interval with the error text and leave the echo untouched.
        outcome.interval = kDatesReversed;
        return std::nullopt;
    }
    const Period length = CalendarPeriod(start, end);
    outcome.interval = IntervalText(length);
    // With an empty amount the interval is still shown; the echo is set to "" so the page empties
    // it.
    if (amountText.empty()) {
        outcome.echo = "";
        return std::nullopt;
    }
    return length;
}

std::optional<OpenedRatePage> OpenRatePage(RatePageOutcome& outcome, const CivilDate& start,
                                           const CivilDate& end, std::string_view amountText,
                                           bool looksUpRates, Numerals echoNumerals) {
    const std::optional<Period> length = BeginRatePage(outcome, start, end, amountText);
    if (!length) return std::nullopt;
    // The refusal comes before clearsResults is set, so the earlier results stay on the page.
    if (looksUpRates && start < kFirstRateDate) {
        outcome.message = kStartTooEarly;
        return std::nullopt;
    }
    // From here the results are emptied even if the amount then fails to convert.
    outcome.clearsResults = true;
    const std::optional<double> amount = ConvertTyped(amountText, outcome);
    // On a conversion failure the echo is not written.
    if (!amount) return std::nullopt;
    outcome.echo = AmountInChinese(*amount, echoNumerals);
    return OpenedRatePage{*length, *amount};
}

std::string IntervalText(const Period& length) {
    return "间隔： " + PeriodText(length);
}

std::string PeriodLine(std::string_view caption, const Period& length) {
    return " " + std::string(caption) + "： " + std::to_string(length.years) + "年  " +
           std::to_string(length.months) + "个月 " + std::to_string(length.days) + "天";
}

std::optional<double> ConvertTyped(std::string_view text, RatePageOutcome& outcome) {
    try {
        return StrToFloat(text);
    } catch (const ConversionError& error) {
        // The message is kept for the page to raise after every other field is applied.
        outcome.conversionError = error.what();
        return std::nullopt;
    }
}

}  // namespace lumtar
