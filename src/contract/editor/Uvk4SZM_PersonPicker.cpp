/*
 * Adapts the base person picker to a contract template: construction marks its first list as
 * template-sourced, and later changes of that list are filtered before the base handles them.
 */
#include "Uvk4SZM_PersonPicker.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Label.h"

#include <QPushButton>

TvkSZMPersonPicker::TvkSZMPersonPicker(QWidget *Parent) : TvkPersonPickerBase(Parent)
{
    if (lblDocument)
        lblDocument->SetCaption(QString::fromUtf16(SSZMPersonsCaption));
    // The document list holds the template's persons.
    for (TSourceList &Source : FLists)
        if (Source.List == vkEditWithList1)
            Source.Kind = skContractTemplate;
}

void TvkSZMPersonPicker::showEvent(QShowEvent *Event)
{
    ShowBirthPlace();
    TvkPersonPickerBase::showEvent(Event);
}

void TvkSZMPersonPicker::ListChanged(TvkEditWithList *List)
{
    // A text that is not listed changes nothing.
    if (List == vkEditWithList1 && !List->GetLines().contains(List->GetText()))
        return;
    // The base handles the choice first, so enabling OK afterwards holds whatever state the base
    // left the button in.
    TvkPersonPickerBase::ListChanged(List);
    if (List == vkEditWithList1 && btnOK)
        btnOK->setEnabled(true);
}
