#pragma once

// The edits of single versions of the court-form chain (rows of the table of
// UpgradeVKDoc). Each edits a court-form document written by its version or an
// earlier one; the chain then runs the next row.

#include "UpgradeDocCommon.h"

#include <QString>

inline const QString STEÁOR08 = QStringLiteral("TEÁOR08");
inline const QString STEÁOR25 = QStringLiteral("TEÁOR25");

// 4.24.1: every document up to this version counts as upgraded; nothing is edited.
void UpgradeVKStep_4_24_1(vk::xml::Document &Document, bool &Changed);

// 4.24.5: the activity codes of ÁltalánosAdatok/CégTevékenységiKöre move from
// "TEÁOR08" to a new "TEÁOR25" right after it, "3514" becoming "3515" and
// "4520" becoming "9531"; the entry's "TevékenységiKörMegnevezés" (appended when
// missing) gets the description of the new code. Sets Changed when it moved a code.
void UpgradeVKStep_4_24_5(vk::xml::Document &Document, bool &Changed);
