#pragma once

// The court-form person and firm pickers over a contract template: the
// template's persons are listed, and a chosen one fills the shown person with
// the birth place enabled.

#include "courtform/editor/Uvk4PartyPickers.h"

inline constexpr char16_t SSZMPersonsCaption[] = u"Szerződésminta személyek:";

class TvkSZMPersonPicker : public TvkPersonPickerBase
{
    Q_OBJECT
public:
    explicit TvkSZMPersonPicker(QWidget *Parent = nullptr);

protected:
    void showEvent(QShowEvent *Event) override;
    void ListChanged(TvkEditWithList *List) override;
};

// An organisation picker over a contract template, with no code of its own.
class TvkSZMFirmPicker : public TvkFirmPickerBase
{
    Q_OBJECT
public:
    using TvkFirmPickerBase::TvkFirmPickerBase;
};
