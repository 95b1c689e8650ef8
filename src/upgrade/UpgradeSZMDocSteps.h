#pragma once

// The edits of single versions of the contract-template chain (rows of the table
// of UpgradeSZMDoc). Each edits a template written by its version or an earlier
// one; the chain then runs the next row.
//
// "A" is the root's "ÁltalánosAdatok", "C" its "CégformátólFüggőAdatok". Steps
// that concern some company forms only read the form from the document
// information. Every path stops silently at a missing link.

#include "UpgradeDocCommon.h"

// The members' signatures dropped from the closing provisions.
void UpgradeSZMStep_4_1_0(vk::xml::Document &Document, bool &Changed);
// "cégvezető" spelt "Cégvezető".
void UpgradeSZMStep_4_2_0(vk::xml::Document &Document, bool &Changed);
// Liability mode dropped; the appointed employee reduced to one entry and the
// board members to two; "vezérigazgató" spelt "Vezérigazgató".
void UpgradeSZMStep_4_5_1(vk::xml::Document &Document, bool &Changed);
// Kft and one-member Kft: birth data and retired options dropped, the deadline
// and payment method of the contributions moved into each cash contribution,
// the fixed business shares turned into entries.
void UpgradeSZMStep_4_10_0(vk::xml::Document &Document, bool &Changed);
// Kft and one-member Kft: the payment method named after its value.
void UpgradeSZMStep_4_10_1(vk::xml::Document &Document, bool &Changed);
// Bt: birth data and retired options dropped, management texts reworded.
void UpgradeSZMStep_4_10_2(vk::xml::Document &Document, bool &Changed);
// One-member Kft: a member entry's own availability data dropped.
void UpgradeSZMStep_4_10_3(vk::xml::Document &Document, bool &Changed);
// Kkt, Ec, Zrt and one-member Zrt: birth data and retired options dropped
// (the sole trader keeps the mother's name), texts reworded.
void UpgradeSZMStep_4_10_4(vk::xml::Document &Document, bool &Changed);
// The activity name renamed "TevékenységiKörMegnevezés".
void UpgradeSZMStep_4_10_19(vk::xml::Document &Document, bool &Changed);

// The share percentage of cash contributions dropped.
void UpgradeSZMStep_4_23_4(vk::xml::Document &Document, bool &Changed);
// Kft and one-member Kft: money amounts completed with words and currency, the
// availability of non-cash contributions moved into each item, joint
// signatories and business shares restructured.
void UpgradeSZMStep_4_23_5(vk::xml::Document &Document, bool &Changed);
// Kft and one-member Kft: the chamber identifier folded into the Base64
// countersignature. Sets the changed flag for every template.
void UpgradeSZMStep_4_24_1(vk::xml::Document &Document, bool &Changed);
