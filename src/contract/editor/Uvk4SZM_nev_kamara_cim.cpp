/*
 * Adds a chamber number row to the name-and-address block, and can re-lay such a block with its
 * captions above the inputs. StackNameBlockCaptions measures the captions as they are at the call,
 * so SetCaptions has to come first. Each row starts where the wrapped caption or input above it
 * ends.
 */
#include "Uvk4SZM_nev_kamara_cim.h"

#include "USZMStripeKit.h"
#include "Uvk4SZM_Address.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"

#include <QPushButton>

using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

constexpr int CCaptionWidth = 200;

// Re-lays a label word-wrapped over Width at Top; returns its bottom.
int WrapLabel(TvkLabel *L, int Top, int Width)
{
    L->setWordWrap(true);
    const QFontMetrics Metrics(L->font());
    // The height of 1000 only gives the wrapped text room to be measured; the maximum below keeps
    // one text line for an empty caption.
    const int H = Metrics.boundingRect(QRect(0, 0, Width, 1000), Qt::TextWordWrap, L->text()).height();
    L->setGeometry(0, Top, Width, std::max(H, Metrics.height()));
    return L->geometry().bottom() + 1;
}

} // namespace

TvkSZM_nev_kamara_cim::TvkSZM_nev_kamara_cim(QWidget *Parent) : TvkSZM_nev_cim(Parent)
{
    const int Width = width();
    vkLabel3 = Label(this, u"Kamarai nyilvántartási száma:"_s, 0, 66, CCaptionWidth - 4);
    vkEdit2 = new TvkEdit(this);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    vkEdit2->setFont(Font);
    vkEdit2->setGeometry(CCaptionWidth, 64, Width - CCaptionWidth, TvkEdit::CDefaultHeight);
    resize(Width, 94);
}

void TvkSZM_nev_kamara_cim::SetCaptions(const QString &Button, const QString &LabelText, const QString &AddressLabel,
                                        const QString &ChamberLabel)
{
    TvkSZM_nev_cim::SetCaptions(Button, LabelText, AddressLabel);
    vkLabel3->SetCaption(ChamberLabel);
}

void StackNameBlockCaptions(TvkSZM_nev_cim *Block, const QString &ButtonCaption)
{
    const int Width = Block->width();
    const int InputWidth = Width - 24;
    int Y = WrapLabel(Block->vkLabel1, 0, Width) + 1;
    Block->Button1->setText(ButtonCaption);
    Block->Button1->setGeometry(0, Y, 20 + Block->Button1->fontMetrics().horizontalAdvance(ButtonCaption), 25);
    // With a button 120 wide, right() is 119: in a block of 560 the edit starts at 124, is 560 -
    // 119 - 5 = 436 wide and so ends at the block's edge.
    Block->vkEdit1->setGeometry(Block->Button1->geometry().right() + 1 + 4, Y + 1,
                                Width - Block->Button1->geometry().right() - 5, TvkEdit::CDefaultHeight);
    Y += 30;
    Y = WrapLabel(Block->vkLabel2, Y, Width) + 1;
    Block->vkSZM_Address_field1->setGeometry(24, Y, InputWidth, 27);
    Y += 31;
    // Only this class has the chamber row; without it the height ends after the address.
    if (auto *Chamber = dynamic_cast<TvkSZM_nev_kamara_cim *>(Block)) {
        Y = WrapLabel(Chamber->vkLabel3, Y, Width) + 1;
        Chamber->vkEdit2->setGeometry(24, Y, InputWidth, TvkEdit::CDefaultHeight);
        Y += 30;
    }
    Block->resize(Width, Y);
}
