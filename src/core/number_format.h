#pragma once
// The fixed number renderings of the result fields. Every rendering rounds
// half away from zero at the last digit shown, uses "." and no grouping.
//
// A float is rounded as the decimal it reads as (its shortest round-trip
// text), not as its binary value: 1.005f shows 1.01, as a user expects.

#include <string>
#include <string_view>

namespace hrk {

// At least minIntegerDigits integer digits (zero-padded), exactly decimals
// decimals, a leading minus sign for negative values.
//   "00.00" and "#00.00": (v, 2, 2); "000.00": (v, 3, 2); "####0.00": (v, 1, 2);
//   "#00" and "00": (v, 2, 0).
std::string Render(float value, int minIntegerDigits, int decimals);
std::string Render(double value, int minIntegerDigits, int decimals);

inline std::string Render00_00(float v) { return Render(v, 2, 2); }
inline std::string Render000_00(float v) { return Render(v, 3, 2); }
inline std::string RenderPay(float v) { return Render(v, 1, 2); }  // "####0.00"
inline std::string Render00(double v) { return Render(v, 2, 0); }

// Shortest text with at most seven significant digits, no exponent, no
// trailing zeros and no trailing point: 25.5, 30, 24.02.
std::string GeneralForm(float value);

// The decimal number a text begins with: "" and "." give 0, "1.2.3" gives 1.2,
// "12abc" gives 12. Settings are stored as typed and read this way.
double LeadingNumber(std::string_view text);

}  // namespace hrk
