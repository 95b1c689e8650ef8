#pragma once

// The texts some choices of the pages write (each the option's caption): the
// voting-right choices of the member and shareholder pages and the boxes of
// the consolidated-accounts page. The request generator writes the same.

inline constexpr char16_t CVotingRightOver50[] = u"A szavazati jog mértéke meghaladja az 50%-ot";
inline constexpr char16_t CVotingRightQualified[] = u"A szavazati jog mértéke minősített többségű befolyást biztosít";
inline constexpr char16_t CVotingRightSole[] = u"A részvényes egyedüli részvényes";
inline constexpr char16_t CConsolidatingParent[] = u"A cég összevont (konszolidált) éves beszámolót készítő anyavállalat";
inline constexpr char16_t CConsolidatedSubsidiary[] = u"A cég összevont (konszolidált) éves beszámolóba bevont leányvállalat";
