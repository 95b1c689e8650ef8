// "Címszerkesztés..." of a contract template answers Esc and Enter as its
// "Mégse" and "OK" buttons, and copies every known address chosen from its
// list as the list showed it: on the seat and on a member's or a
// shareholder's line of a Kft and a Zrt, every press and key through the window
// system.

#include "ContractAddressLine.h"
#include "ContractEditorTestSupport.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "support/AddressEditorDriver.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// Every address of the filled fixtures reads "1011 Budapest Fő utca 1".
const QString CFixtureAddress =
    u"<TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely><Terület>Fő</Terület><Jelleg>utca</Jelleg><Hsz>1</Hsz></TagoltCím>"_s;
// The seat: every part filled.
const QString CSeat = u"<TagoltCím><Ország>HU</Ország><Irsz>7621</Irsz><Hely>Pécs</Hely><Terület>Király</Terület>"
                      u"<Jelleg>utca</Jelleg><Hsz>5</Hsz><Épület>B</Épület><Lépcsőház>2</Lépcsőház><Szint>3</Szint>"
                      u"<Ajtó>4</Ajtó></TagoltCím>"_s;
const QString CMember =
    u"<TagoltCím><Irsz>6720</Irsz><Hely>Szeged</Hely><Terület>Kárász</Terület><Jelleg>utca</Jelleg><Hsz>12</Hsz></TagoltCím>"_s;

// The fixture of Form with its first address made the seat above and its
// Member-th (in document order) the member's address above.
QString WithTwoAddresses(int Form, int Member, const QTemporaryDir &Dir)
{
    QFile In(FixturePath(Form));
    if (!In.open(QIODevice::ReadOnly))
        return QString();
    QString Text = QString::fromUtf8(In.readAll());
    const auto ReplaceNth = [&](int N, const QString &By) {
        qsizetype At = -1;
        for (int K = 0; K <= N; ++K)
            if ((At = Text.indexOf(CFixtureAddress, At + 1)) < 0)
                return false;
        Text.replace(At, CFixtureAddress.size(), By);
        return true;
    };
    // The member first: counted among the fixture's addresses, the seat still one of them.
    if (!ReplaceNth(Member, CMember) || !ReplaceNth(0, CSeat))
        return QString();
    const QString Path = Dir.filePath(u"two-addresses-%1.xml"_s.arg(Form));
    QFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Text.toUtf8()) < 0)
        return QString();
    return Path;
}

TvkSZM_Address_field *FieldAt(QWidget &Window, const QString &PathEnd)
{
    for (auto *Field : Window.findChildren<TvkSZM_Address_field *>())
        if (Field->TagoltCím() && Field->isVisibleTo(&Window)
            && vktest::ElementPath(Field->TagoltCím()->GetXMLNode()).endsWith(PathEnd))
            return Field;
    return nullptr;
}

} // namespace

TEST(ContractAddressEditorKeys, EscEnterAndEveryKnownAddressChoiceDoWhatTheButtonsAndTheListSay)
{
    RegisterContractEditorStripes();
    struct TForm
    {
        int Form;
        // Which fixture address becomes the member's, and where it stands.
        int Member;
        const char16_t *MemberPath;
    };
    const TForm Forms[] = {
        {1, 8, u"KftTagokAdatai/Alrovat/TermészetesSzemély/Személymutató/Lakóhely/TagoltCím"},
        {6, 15, u"RészvényesekAdatai/Alrovat/TermészetesSzemély/Személymutató/Lakóhely/TagoltCím"},
    };
    QTemporaryDir Dir;
    for (const TForm &F : Forms) {
        SCOPED_TRACE(F.Form);
        const QString File = WithTwoAddresses(F.Form, F.Member, Dir);
        ASSERT_FALSE(File.isEmpty());
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(File));
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        QApplication::setActiveWindow(Window.get());
        QWidget *Away = vktest::PlainEditOutside(
            *Window, [](const QWidget *W) { return dynamic_cast<const TvkSZM_Address_field *>(W) != nullptr; });
        ASSERT_NE(Away, nullptr);
        for (const QString &PathEnd : {u"CégSzékhelye/Alrovat/TagoltCím"_s, QString::fromUtf16(F.MemberPath)}) {
            SCOPED_TRACE(PathEnd.toStdString());
            TvkSZM_Address_field *Field = FieldAt(*Window, PathEnd);
            ASSERT_NE(Field, nullptr);
            vktest::CheckAddressEditorKeysAndChoices(LineOf(*Window, Field, Away));
        }
        Window->vkDocument()->StoreCurrentXML();
        Window->close();
    }
}
