/*
 * Lays out the service agent's sheet as two stacked blocks, one for a natural person and one for
 * an organisation, each under a bold heading, with four thin lines as the frame. The constructor
 * works downwards with a running y that finally gives the sheet its height. Binding hands each
 * block its own part of the agent's data, and unbinding releases the blocks before the sheet
 * itself.
 */
#include "Uvk4PotlapKezbesitesi.h"

#include "courtform/editor/Uvk4NemTermSzemelyKezbesitesiMegbizott.h"
#include "courtform/editor/Uvk4TermSzemelyAdoNincsAdoazonosito.h"
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/widgets/Uvk4Common.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Shape.h"

using namespace Uvk4XMLGenerator;

namespace {

constexpr int CSheetWidth = CPartyBlockWidth;
constexpr TColor CSilver = 0xC0C0C0;

// Y moves past the label and a gap of 4: from 6, a heading 20 high leaves it at 30. The bold font
// is set before measuring because it affects how the text wraps.
TvkLabel *Heading(QWidget *Parent, const QString &Text, int &Y)
{
    auto *label = new TvkLabel(Text, Parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    const int height = std::max(20, label->heightForWidth(CSheetWidth - 16));
    label->setGeometry(8, Y, CSheetWidth - 16, height);
    Y += height + 4;
    return label;
}

} // namespace

// Takes the lines' places from the sheet's current size, so the sheet must be resized first; the
// anchors tie each line to its edge for later size changes.
void TSheetFrame::Make(QWidget *Sheet)
{
    const int w = Sheet->width();
    const int h = Sheet->height();
    auto line = [Sheet](const QRect &Geometry, TAnchors Anchors) {
        auto *shape = new vkShape(Sheet);
        shape->SetPenColor(CSilver);
        shape->SetBrushColor(CSilver);
        shape->setGeometry(Geometry);
        SetAnchors(shape, Anchors);
        return shape;
    };
    Shape1 = line(QRect(0, 0, w, 1), akLeft | akTop | akRight);
    Shape2 = line(QRect(0, 0, 1, h), akLeft | akTop | akBottom);
    Shape3 = line(QRect(w - 1, 0, 1, h), akTop | akRight | akBottom);
    Shape4 = line(QRect(0, h - 1, w, 1), akLeft | akRight | akBottom);
}

TvkPotlapKezbesitesi::TvkPotlapKezbesitesi(QWidget *Parent) : TvkStripe(Parent)
{
    int y = 6;
    lblHeading = Heading(this, QStringLiteral("Kézbesítési megbízott adatai:"), y);
    vkTermSzemely = new TvkTermSzemelyAdoNincsAdoazonosito(this);
    vkTermSzemely->move(0, y);
    y += vkTermSzemely->height() + 4;
    lblNemTermSzemely = Heading(this, QString::fromUtf16(SNemTermészetesSzemélyVagySzakmai), y);
    vkNemTermSzemely = new TvkNemTermSzemelyKezbesitesiMegbizott(this);
    vkNemTermSzemely->move(0, y);
    y += vkNemTermSzemely->height() + 6;
    resize(CSheetWidth, y);
    Frame.Make(this);
}

TvkPotlapKezbesitesi::~TvkPotlapKezbesitesi() = default;

void TvkPotlapKezbesitesi::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // A handler of another kind ends the binding here, with the two inner blocks left untouched.
    auto *agent = HandlerAs<TKézbesítésiMegbízott>(Value);
    if (!agent)
        return;
    vkTermSzemely->SetResidenceForm(CAddressMixed);
    vkTermSzemely->SetNodeHandler(agent->Személymutató);
    vkNemTermSzemely->SetAddressType(CAddressMixed);
    vkNemTermSzemely->SetNodeHandler(agent->CégAzonosító);
}

void TvkPotlapKezbesitesi::UnassignControls()
{
    vkNemTermSzemely->UnassignControls();
    vkTermSzemely->UnassignControls();
    TvkStripe::UnassignControls();
}
