#pragma once

// The edits of single versions of the founding-document chain (rows of the table
// of UpgradeLODoc). Elements are found by local name, whatever their prefix; a
// missing element ends its edit quietly.

#include "UpgradeDocCommon.h"

// The Kft's "Üzletrész"/"TagokTörzsbetétjéhezIgazodik" dropped; changed only
// when it was there.
void UpgradeLOStep_4_24_3(vk::xml::Document &Document, bool &Changed);
// The Kft and one-member Kft restructured (the one-member root renamed
// "ESzKftAlapítóOkirat"); sets the changed flag for every document.
void UpgradeLOStep_4_25_1(vk::xml::Document &Document, bool &Changed);
// "MegbízatásTípusa" dropped from the supervisory-board members' mandates;
// changed when one was there.
void UpgradeLOStep_4_25_2(vk::xml::Document &Document, bool &Changed);
