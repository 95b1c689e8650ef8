#pragma once

// The texts the voting-right choices of the member and shareholder pages write
// (each the option's caption); the request generator writes the same.

inline constexpr char16_t CVotingRightOver50[] = u"A szavazati jog mértéke meghaladja az 50%-ot";
inline constexpr char16_t CVotingRightQualified[] = u"A szavazati jog mértéke minősített többségű befolyást biztosít";
inline constexpr char16_t CVotingRightSole[] = u"A részvényes egyedüli részvényes";
