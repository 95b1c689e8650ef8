/*
 * Builds the opening labels of the contract templates in two ways. The two Kft stripes lay out
 * constant tables through AddLines in their constructors. The shared stripe starts with three
 * empty labels and gets its text later, when SetMode picks three consecutive lines of the embedded
 * resource by the numeric value of the company form. The labels of both kinds come from AddLabel,
 * so they share font family, colour and printability.
 */
#include "Uvk4SZM_Szerzodesminta_kezdete.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Label.h"

#include "platform/Resources.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Top and Height are pixels within the stripe. There is no left edge or width here, because
// AddLines works those out from the stripe's width.
struct TLine
{
    const char16_t *Text;
    int PixelSize;
    bool Bold, Italic, Underline, Centred;
    int Top, Height;
};

TvkLabel *AddLabel(QWidget *Parent, const QString &Text, int PixelSize, bool Bold, bool Italic, bool Underline,
                   bool Centred, int Left, int Top, int Width, int Height)
{
    auto *Label = new TvkLabel(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(PixelSize);
    Font.setBold(Bold);
    Font.setItalic(Italic);
    Font.setUnderline(Underline);
    Label->setFont(Font);
    QPalette Palette = Label->palette();
    Palette.setColor(QPalette::WindowText, Qt::black);
    Label->setPalette(Palette);
    Label->setWordWrap(true);
    Label->setAlignment((Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    Label->setGeometry(Left, Top, Width, Height);
    Label->SetCaption(Text);
    Label->GetPrintSettings()->SetPrintable(true);
    return Label;
}

// The fixed openings of the two Kft forms.
const TLine CKftLines[] = {
    {u"6. számú melléklet a 21/2006. (V. 18.) IM rendelethez ", 16, true, true, true, true, 0, 20},
    {u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA", 16, true, true, false, true, 28, 20},
    {u"Társasági szerződés", 19, true, false, false, true, 56, 24},
    {u"Alulírott tagok, szerződésminta alkalmazásával, a következők szerint állapítják meg az alábbi korlátolt "
     u"felelősségű társaság társasági szerződését:",
     16, false, false, false, false, 90, 44},
};
const TLine CEgyszKftLines[] = {
    {u"7. számú melléklet a 21/2006. (V. 18.) IM rendelethez ", 16, true, true, true, true, 0, 20},
    {u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA", 16, true, true, false, true, 28, 40},
    {u"Alapító okirat", 19, true, false, false, true, 72, 24},
    {u"Alulírott alapító, szerződésminta alkalmazásával, a következők szerint állapítja meg az alábbi korlátolt "
     u"felelősségű társaság alapító okiratát: ",
     16, false, false, false, false, 106, 44},
};

template <std::size_t N>
QList<TvkLabel *> AddLines(QWidget *Parent, const TLine (&Lines)[N], int Width, int TitleWidth)
{
    QList<TvkLabel *> Result;
    for (std::size_t I = 0; I < N; ++I) {
        const TLine &L = Lines[I];
        // The second row of a table is the title, which may be narrower than the rest. With Width
        // 666 and TitleWidth 497 its left edge is (666 - 497) / 2 = 84, which keeps it centred.
        const int W = I == 1 ? TitleWidth : Width;
        Result.append(AddLabel(Parent, QString::fromUtf16(L.Text), L.PixelSize, L.Bold, L.Italic, L.Underline,
                               L.Centred, (Width - W) / 2, L.Top, W, L.Height));
    }
    return Result;
}

} // namespace

QStringList SzerződésmintaKezdeteLines()
{
    const auto Bytes = vk::resourceBytes(QString::fromUtf16(SSzerződésmintaKezdeteResource));
    // A missing resource gives an empty list, and SetMode then leaves its labels as they are.
    if (!Bytes)
        return {};
    QString Text = vk::utf8WithoutBom(*Bytes);
    // The last line's break ends the text; it opens no further line.
    if (Text.endsWith(u'\n'))
        Text.chop(Text.endsWith(u"\r\n"_s) ? 2 : 1);
    // CRLF stands first in the pattern so that it counts as one break. Taken as two, it would add
    // empty lines and shift the groups of three that SetMode relies on.
    return Text.split(QRegularExpression(u"\r\n|\n|\r"_s));
}

TvkSzerzodesmintaKezdeteKft::TvkSzerzodesmintaKezdeteKft(QWidget *Parent) : TvkStripe(Parent)
{
    resize(666, 134);
    Labels = AddLines(this, CKftLines, 666, 666);
}

TvkSzerzodesmintaKezdeteEgyszKft::TvkSzerzodesmintaKezdeteEgyszKft(QWidget *Parent) : TvkStripe(Parent)
{
    resize(666, 150);
    Labels = AddLines(this, CEgyszKftLines, 666, 497);
}

TvkSSzerzodesmintaKezdete::TvkSSzerzodesmintaKezdete(QWidget *Parent) : TvkStripe(Parent)
{
    resize(650, 124);
    vkLabel1 = AddLabel(this, QString(), 13, true, true, false, true, 0, 0, 650, 16);
    vkLabel2 = AddLabel(this, QString(), 16, false, false, false, true, 0, 35, 650, 20);
    vkLabel3 = AddLabel(this, QString(), 16, true, false, false, false, 0, 67, 650, 57);
}

void TvkSSzerzodesmintaKezdete::SetMode(TvkSZMType Type)
{
    const int T = static_cast<int>(Type);
    const QStringList Lines = SzerződésmintaKezdeteLines();
    if (T < 1 || 3 * T - 1 >= Lines.size())
        return;
    vkLabel1->SetCaption(Lines.at(3 * T - 3));
    vkLabel2->SetCaption(Lines.at(3 * T - 2));
    vkLabel3->SetCaption(Lines.at(3 * T - 1));
    if (vkLabel1->text().isEmpty()) {
        // No title: the kind and the sentence move up into its space.
        vkLabel1->hide();
        vkLabel1->GetPrintSettings()->SetPrintable(false);
        // The third label has to take the second one's place before that one moves. From the
        // constructor's geometry, 67 becomes 35 and 35 becomes 0, and with a height of 57 the
        // stripe then ends at 92.
        vkLabel3->move(vkLabel3->x(), vkLabel2->y());
        vkLabel2->move(vkLabel2->x(), vkLabel1->y());
        resize(width(), vkLabel3->geometry().bottom() + 1);
    }
    // These two forms reverse the constructor's emphasis: the middle label becomes bold and the
    // last one regular.
    if (Type == vkSZMKft || Type == vkSZM1szKft) {
        QFont Font = vkLabel2->font();
        Font.setBold(true);
        vkLabel2->setFont(Font);
        Font = vkLabel3->font();
        Font.setBold(false);
        vkLabel3->setFont(Font);
    }
}
