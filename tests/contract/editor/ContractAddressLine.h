#pragma once

// An address line of the contract-template window as the address-editor
// driver drives it: its editor's controls, the eleven parts it shows, and
// how a case puts the address back as the file held it.

#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "support/AddressEditorDriver.h"

#include <QPushButton>

#include <array>

namespace szmtest {

inline std::array<TvkParentedInputNH *, 11> PartsOf(const Uvk4SZM::TSZM_TagoltCím *C)
{
    return {C->Ország, C->Irsz, C->Hely, C->Kerület, C->Terület, C->Jelleg,
            C->Hsz,    C->Épület, C->Lépcsőház, C->Szint, C->Ajtó};
}

// Away: the field the user goes on to when leaving the line (nil: the line is not left).
inline vktest::TAddressLine LineOf(TvkVisualSZMDoc &Window, TvkSZM_Address_field *Field, QWidget *Away)
{
    vktest::TAddressLine Line = vktest::LineOnPaper(
        Window, [&Window](QWidget *W) { Window.Paper()->AutoScrollInView(W); }, Field->vkMemo1,
        [Field]() -> QWidget * { return Field->Editor(); }, Away);
    Line.Controls = [](QWidget *Opened) {
        auto *E = static_cast<TvkSZM_Address *>(Opened);
        return vktest::TAddressEditorControls{E,          E->vkEditWithList3, E->vkEditWithList1, E->vkEdit1,
                                              E->vkEdit3, E->Button1,         E->Button2};
    };
    Line.Parts = [Field] {
        QStringList Texts;
        for (TvkParentedInputNH *Part : PartsOf(Field->TagoltCím()))
            Texts << Part->GetXMLNode().peekText();
        return Texts;
    };
    Line.PutBack = [&Window, Field](const QStringList &Texts) {
        int K = 0;
        for (TvkParentedInputNH *Part : PartsOf(Field->TagoltCím()))
            Part->GetXMLNode().setText(Texts.value(K++));
        Field->UpdateMemo();
        Window.vkDocument()->StoreCurrentXML();
    };
    Line.Line = [Field] { return Field->vkMemo1->GetText(); };
    Line.Modified = [&Window] { return Window.vkDocument()->IsDocumentModified(); };
    return Line;
}

} // namespace szmtest
