/*
 * Turns floats and doubles into decimal text and reads a decimal back from typed text. Fixed
 * rendering takes two steps: std::to_chars gives the shortest digits that read back as the same
 * value, then the rounding works on those characters, not on the binary value. GeneralForm goes
 * its own way and picks between two texts. NaN and the infinities come out as zero.
 */
#include "core/number_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace hrk {
namespace {

// Rounds a plain decimal text ("-12.3456", no exponent) to `decimals` digits,
// half away from zero, and pads the integer part.
std::string RoundDecimalText(std::string_view text, int minIntegerDigits, int decimals) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string integer(point == 0 || text.empty() ? std::string_view("0") : text.substr(0, point));
    std::string fraction(point == std::string_view::npos ? std::string_view{} : text.substr(point + 1));

    // Decided before resize cuts the digit off. The sign is already gone, so halves move away from
    // zero: "1.005" at 2 decimals has '5' at index 2 and becomes 1.01.
    const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    std::string digits = integer + fraction;
    if (roundUp) {
        // The carry runs over the joined digits, so it crosses the point: 9.996 at 2 decimals
        // gives "999", then "000", then "1000", split into 10.00.
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) ++digits[i];
        else digits.insert(digits.begin(), '1');
    }
    std::string intPart = digits.substr(0, digits.size() - decimals);
    const std::string fracPart = digits.substr(digits.size() - decimals);
    // Drop superfluous leading zeros, then pad to the pattern.
    std::size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "" : intPart.substr(firstNonZero);
    if (static_cast<int>(intPart.size()) < minIntegerDigits) {
        intPart.insert(0, minIntegerDigits - intPart.size(), '0');
    }
    // Tested after rounding, so -0.004 at 2 decimals loses its minus sign.
    bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string result = (negative && !isZero) ? "-" : "";
    result += intPart;
    if (decimals > 0) result += "." + fracPart;
    return result;
}

// Keeps the caller's type: a float widened to double first would turn 1.005f into
// 1.00499999523..., which rounds to 1.00.
template <typename Number>
std::string ShortestFixed(Number value) {
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc{}) return "0";
    return std::string(buffer, end);
}

template <typename Number>
std::string RenderNumber(Number value, int minIntegerDigits, int decimals) {
    if (!std::isfinite(value)) value = 0;
    return RoundDecimalText(ShortestFixed(value), minIntegerDigits, decimals);
}

}  // namespace

std::string Render(float value, int minIntegerDigits, int decimals) {
    return RenderNumber(value, minIntegerDigits, decimals);
}

std::string Render(double value, int minIntegerDigits, int decimals) {
    return RenderNumber(value, minIntegerDigits, decimals);
}

std::string GeneralForm(float value) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string shortest = ec == std::errc{} ? std::string(buffer, end) : "0";
    // Keep at most seven significant digits, with a point whatever the
    // process's locale says (printf's %g would follow LC_NUMERIC).
    auto [sevenEnd, sevenError] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 7);
    std::string seven = sevenError == std::errc{} ? std::string(buffer, sevenEnd) : shortest;
    // 16777216 reads 1.677722e+07 here, so the fixed text replaces it, even with more than seven
    // digits.
    if (seven.find('e') != std::string::npos) {
        seven = shortest;
    }
    // A shortest text of 24.019999 becomes 24.02 at seven digits, and the shorter one wins.
    std::string text = seven.size() < shortest.size() ? seven : shortest;
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// Only spaces are skipped, and a sign or letter ends the scan: "-5" gives 0 and "1e3" gives 1.
// When from_chars finds the number too large, value keeps its 0.
double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    }
    const std::string number(text.substr(start, i - start));
    if (number.empty() || number == ".") return 0;
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

}  // namespace hrk
