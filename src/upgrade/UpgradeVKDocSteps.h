#pragma once

// The edits of single versions of the court-form chain (rows of the table of
// UpgradeVKDoc). Each edits a court-form document written by its version or an
// earlier one; the chain then runs the next row.
//
// "The request" is the root's "CégbejegyzésiKérelem", else its
// "VáltozásbejegyzésiKérelem". Blocks for registrations only or change requests
// only look for that request element by name and do nothing without it. Every
// path stops silently at a missing link: a step adds only what it means to add.

#include "UpgradeDocCommon.h"

#include <QString>

inline const QString STEÁOR08 = QStringLiteral("TEÁOR08");
inline const QString STEÁOR25 = QStringLiteral("TEÁOR25");

// Old data-sheet items, old activity codes; the pledge rovat emptied.
void UpgradeVKStep_3_1_0(vk::xml::Document &Document, bool &Changed);
// Applicant's "Megnevezés" and the main-activity flags dropped.
void UpgradeVKStep_4_0_0(vk::xml::Document &Document, bool &Changed);
// New heading of the sole trader's owner rovat.
void UpgradeVKStep_4_1_1(vk::xml::Document &Document, bool &Changed);
// A foreign branch manager's residence becomes "KülföldiLakóhely".
void UpgradeVKStep_4_1_3(vk::xml::Document &Document, bool &Changed);
// Fee and cost amounts move into the payment elements.
void UpgradeVKStep_4_2_1(vk::xml::Document &Document, bool &Changed);
// Public-benefit rovats dropped; representatives' tax numbers normalised.
void UpgradeVKStep_4_4_0(vk::xml::Document &Document, bool &Changed);
// Tax numbers reduced to their digits.
void UpgradeVKStep_4_5_0(vk::xml::Document &Document, bool &Changed);
// Countries cut to two letters; the payment mode replaced by one pair of fee and
// cost amounts (the amounts of a further payment mode go to the file history);
// foreign representatives regrouped.
void UpgradeVKStep_4_5_1(vk::xml::Document &Document, bool &Changed);
// The public-benefit flag of activities dropped.
void UpgradeVKStep_4_7_0(vk::xml::Document &Document, bool &Changed);

void UpgradeVKStep_4_10_0(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_5(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_6(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_8(vk::xml::Document &Document, bool &Changed);
// The company identifier of a change request's data sheet split into
// "Cégjegyzékszám" (first), "Név" and "TagoltCím".
void UpgradeVKStep_4_10_9(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_12(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_13(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_14(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_15(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_16(vk::xml::Document &Document, bool &Changed);
// The VAT declaration's country list reduced to EU member states.
void UpgradeVKStep_4_10_18(vk::xml::Document &Document, bool &Changed);
// Elements given the distinct names of the newer schema.
void UpgradeVKStep_4_10_19(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_10_21(vk::xml::Document &Document, bool &Changed);

// Capital-merger rovats dropped for the company forms that no longer have them.
void UpgradeVKStep_4_23_1(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_23_2(vk::xml::Document &Document, bool &Changed);
// Representatives' addresses wrapped into a residence element.
void UpgradeVKStep_4_23_3(vk::xml::Document &Document, bool &Changed);
void UpgradeVKStep_4_23_5(vk::xml::Document &Document, bool &Changed);

// 4.24.1: every document up to this version counts as upgraded; nothing is edited.
void UpgradeVKStep_4_24_1(vk::xml::Document &Document, bool &Changed);

// 4.24.5: the activity codes of ÁltalánosAdatok/CégTevékenységiKöre move from
// "TEÁOR08" to a new "TEÁOR25" right after it, "3514" becoming "3515" and
// "4520" becoming "9531"; the entry's "TevékenységiKörMegnevezés" (appended when
// missing) gets the description of the new code. Sets Changed when it moved a code.
void UpgradeVKStep_4_24_5(vk::xml::Document &Document, bool &Changed);

// Wraps the "TagoltCím" of every "KépviselőAdatai" below Node (not below another
// "KépviselőAdatai") into "KülföldiLakóhely" when its "Ország" is filled and not
// "HU", into "Lakóhely" otherwise.
void WrapRepresentativeAddresses(vk::xml::Node Node);

// The history line that records the amounts of a dropped further payment mode.
QString DroppedPaymentHistoryText(const QString &Fee, const QString &Cost);
