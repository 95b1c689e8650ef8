#pragma once

// The road of an imported company-register extract into a new change
// request: a converter fills the target from the extract, then a dialog lets
// the user untick the entries not wanted. Both come from the upgrade and
// conversion part of the program; the window reaches them through this
// interface only.

#include "platform/xml/Dom.h"

#include <memory>

class QWidget;

class ICourtFormImport
{
public:
    virtual ~ICourtFormImport() = default;
    // Fills Target (its court-form root already made) from Extract; false
    // when the conversion failed.
    virtual bool ConvertExtractToChangeRequest(vk::xml::Document &Extract, vk::xml::Document &Target) = 0;
    // The conversion dialog on the target's request element, modal; true when
    // the user confirmed it (it removes the unticked entries itself).
    virtual bool ConfirmConversion(vk::xml::Node Request, QWidget *Parent) = 0;
};

// Null: importing is not available and every import fails.
void SetCourtFormImport(std::shared_ptr<ICourtFormImport> Import);
ICourtFormImport *CourtFormImport();
