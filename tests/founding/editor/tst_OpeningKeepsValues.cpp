// Opening a founding document only shows it: values a control would write in
// another form (without their trailing blanks, cut to its length) and values
// that contradict each other come back from Save As as the file has them, the
// opened document is not modified, and a contradiction is shown as the
// model's error.

#include "support/XmlPaths.h"
#include "EditorTestSupport.h"

#include "founding/model/Uvk4LOXML.Atruhazas.h"

#include "framework/widgets/UPaperPaging.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "support/EditSteps.h"
#include "support/LayoutChecks.h"

#include "platform/xml/Dom.h"

#include <QApplication>
#include <QLineEdit>
#include <QFile>
#include <QMap>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

using vktest::NodeAt;
using vktest::PathOf;

namespace {

const QString SOverlong = u" – kiegészítve egy hosszú, a mező hosszánál jóval hosszabb szöveggel"_s;

// The filled document of Form with every third value padded with blanks and
// every third one longer than any field takes (a currency takes three
// characters, a percentage five, an address part sixty-four), written into Dir.
QString PaddedAndOverlongFile(const QString &Form, const QTemporaryDir &Dir)
{
    vk::xml::ParseResult Parsed =
        vk::xml::Document::load(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-%1.xml").arg(Form));
    if (!Parsed)
        return QString();
    int Count = 0;
    std::function<void(vk::xml::Node)> Walk = [&](vk::xml::Node Node) {
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
            // The form filler's data are written anew by every save.
            if (!Child.isElement() || Child.localName() == u"NyomtatványkitöltőAdatok")
                continue;
            if (!Child.isTextElement()) {
                Walk(Child);
                continue;
            }
            // A flag holds "true" or "false", or the file is refused.
            if (Child.peekText() == u"true" || Child.peekText() == u"false")
                continue;
            if (Count % 3 == 0)
                Child.setText(Child.peekText() + u"   "_s);
            else if (Count % 3 == 1)
                Child.setText(Child.peekText() + SOverlong);
            ++Count;
        }
    };
    Walk(Parsed.document->documentElement());
    const QString Path = Dir.filePath(u"padded-%1.xml"_s.arg(Form));
    return Count > 20 && Parsed.document->saveToFile(Path).isEmpty() ? Path : QString();
}

class OpeningKeepsValuesTest : public ::testing::TestWithParam<const char *>
{
protected:
    vktest::ScriptedPresenter m_Messages;
    QTemporaryDir m_Dir;
};

} // namespace

TEST_P(OpeningKeepsValuesTest, PaddedAndOverlongValuesSaveBackAsTheFileHasThem)
{
    const QString Opened = PaddedAndOverlongFile(QLatin1String(GetParam()), m_Dir);
    ASSERT_FALSE(Opened.isEmpty());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Opened));
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    EXPECT_EQ(SavedDifference(*Window, Opened, m_Dir), std::string());
}

INSTANTIATE_TEST_SUITE_P(NineForms, OpeningKeepsValuesTest,
                         ::testing::Values("kft", "ekft", "bt", "kkt", "ec", "zrt", "ezrt", "vhi", "evhi"));

// A Zrt whose share transfer holds both a reason for refusing consent and the
// flag that no consent is needed: the flag was erased while the window only
// read the chapter's state, and the chapter showed no error.
TEST(OpeningKeepsValuesZrtTest, BothConsentValuesAreKeptAndTheChapterShowsTheirConflict)
{
    vktest::ScriptedPresenter Messages;
    QTemporaryDir Dir;
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-zrt.xml"));
    ASSERT_TRUE(Fixture.open(QIODevice::ReadOnly));
    QString Text = QString::fromUtf8(Fixture.readAll());
    const QString Reason = u"<RészvényÁtruházás>\n      <MegtagadásOka>"_s;
    ASSERT_TRUE(Text.contains(Reason));
    Text.replace(Reason, u"<RészvényÁtruházás>\n      <KívülállóraÁtruházáshozBelegyezésNemSzükséges>true"
                         u"</KívülállóraÁtruházáshozBelegyezésNemSzükséges>\n      <MegtagadásOka>"_s);
    const QString Opened = Dir.filePath(u"both.xml"_s);
    {
        QFile Out(Opened);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(Text.toUtf8());
    }

    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Opened));
    Window->show();
    QApplication::processEvents();
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    TRészvényÁtruházás *Transfer = Window->LétesítőOkirat()->ZrtAlapszabály->RészvényÁtruházás;
    EXPECT_TRUE(Transfer->KívülállóraÁtruházáshozBelegyezésNemSzükséges->IsTrue());
    const QString Conflict =
        u"Vagy a beleegyezés nem szükséges, vagy a megtagadás oka megadható. A két eset kizárja egymást."_s;
    bool Shown = false;
    for (const auto &Item : Window->ChapterListItems())
        if (Item.Frame && Item.Frame->GetNodeHandler() == Transfer) {
            Shown = true;
            EXPECT_EQ(Item.State, vksError);
            EXPECT_EQ(Item.ImageIndex, 2);
        }
    EXPECT_TRUE(Shown);
    EXPECT_EQ(Transfer->GetStateString(), Conflict);
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    EXPECT_EQ(SavedDifference(*Window, Opened, Dir), std::string());
}

// --- fields with a maximum length

namespace {

// The fields in view that have a maximum length, each with the path of the
// element it is bound to.
QList<std::pair<QString, TvkEdit *>> LimitedFieldsIn(QWidget *Viewport)
{
    QList<std::pair<QString, TvkEdit *>> Found;
    for (QLineEdit *Line : Viewport->findChildren<QLineEdit *>()) {
        // Our fields have no meta-object of their own: a cast to them finds every line edit.
        auto *Edit = dynamic_cast<TvkEdit *>(Line);
        if (!Edit || Edit->GetMaxLength() >= TvkEdit::CNoMaxLength || !Edit->isVisible())
            continue;
        const TTextChangeNotificationList &Handlers = Edit->GetTextChangeNotificationList();
        for (int I = 0; I < Handlers.Count(); ++I)
            if (const vk::xml::Node Node = Handlers.Items(I)->GetXMLNode(); !Node.isNull() && Node.isElement()) {
                Found.append({PathOf(Node), Edit});
                break;
            }
    }
    return Found;
}

} // namespace

// A percentage takes five characters and a currency three as the user types
// them; a longer stored value (an older or hand-written file) showed cut to
// that many. Every such field of a filled document shows the longer value
// whole and from its start, and the document saves back as the file has it.
TEST(OpeningKeepsValuesLimitTest, AValueLongerThanItsFieldsLimitShowsWhole)
{
    for (const char *Form : {"roundtrip-kft", "roundtrip-zrt"}) {
        SCOPED_TRACE(Form);
        vktest::ScriptedPresenter Messages;
        QTemporaryDir Dir;
        const QString Fixture = QStringLiteral(VK_FIXTURES_DIR "/founding/%1.xml").arg(QLatin1String(Form));
        QMap<QString, int> Limits;
        {
            auto Window = NewWindow();
            ASSERT_TRUE(Window->OpenFile(Fixture));
            Window->show();
            Window->HandleEvents(true);
            PageDownToEnd(*Window->OiletPaperLO, [&](QWidget *Viewport) {
                for (const auto &[Path, Edit] : LimitedFieldsIn(Viewport))
                    Limits.insert(Path, Edit->GetMaxLength());
            });
            Window->HandleEvents(false);
        }
        // Percentages (five characters) and currencies (three) among them.
        EXPECT_TRUE(Limits.values().contains(5));
        EXPECT_TRUE(Limits.values().contains(3));

        // Digits only: numbers and currencies show them as they are.
        vk::xml::ParseResult Parsed = vk::xml::Document::load(Fixture);
        ASSERT_TRUE(Parsed);
        QMap<QString, QString> Values;
        int Index = 0;
        for (auto It = Limits.begin(); It != Limits.end(); ++It) {
            vk::xml::Node Node = NodeAt(*Parsed.document, It.key());
            ASSERT_FALSE(Node.isNull()) << It.key().toStdString();
            const QString Long = u"9%1"_s.arg(++Index, 2, 10, QChar(u'0')) + QString(It.value(), u'5');
            Node.setText(Long);
            Values.insert(It.key(), Long);
        }
        const QString Opened = Dir.filePath(u"long.xml"_s);
        ASSERT_TRUE(Parsed.document->saveToFile(Opened).isEmpty());

        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(Opened));
        Window->show();
        QStringList Problems;
        QSet<QString> Seen;
        Window->HandleEvents(true);
        PageDownToEnd(*Window->OiletPaperLO, [&](QWidget *Viewport) {
            for (const auto &[Path, Edit] : LimitedFieldsIn(Viewport)) {
                if (!Values.contains(Path) || Seen.contains(Path))
                    continue;
                Seen.insert(Path);
                const QString Want = Values.value(Path);
                if (Edit->GetText() != Want)
                    Problems << Path + u": shows «"_s + Edit->GetText() + u"» for «"_s + Want + u'»';
                Problems << vktest::ValueStartProblems(Edit);
            }
        });
        Window->HandleEvents(false);
        EXPECT_EQ(Seen.size(), Values.size()) << "every field shown again";
        EXPECT_TRUE(Problems.isEmpty()) << Problems.join(u'\n').toStdString();
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified()) << "showing writes nothing";
        EXPECT_EQ(SavedDifference(*Window, Opened, Dir), std::string());

        // Pasted over whole, a longer value of each kind of field gives the
        // pasted text cut at its limit, and the element gets that (the line
        // edit's own limit cut it at the old value's length instead).
        QStringList Replaced;
        QSet<int> PastedLimits;
        Window->OiletPaperLO->verticalScrollBar()->setValue(0);
        Window->HandleEvents(true);
        PageDownToEnd(*Window->OiletPaperLO, [&](QWidget *Viewport) {
            for (const auto &[Path, Edit] : LimitedFieldsIn(Viewport)) {
                const int Limit = Limits.value(Path);
                if (!Values.contains(Path) || PastedLimits.contains(Limit) || !Edit->isEnabled() || Edit->isReadOnly())
                    continue;
                PastedLimits.insert(Limit);
                QScrollBar *Bar = Window->OiletPaperLO->verticalScrollBar();
                const int Scrolled = Bar->value();
                const QString Pasted = u"98"_s + QString(Values.value(Path).size() + 2, u'7');
                const QString Took = vktest::PasteOverAll(Edit, Pasted);
                // Paging goes on from where it was, with no field holding the focus.
                Edit->clearFocus();
                Bar->setValue(Scrolled);
                const QString Want = Pasted.left(Limit);
                const QString Written = NodeAt(*Window->vkDocument()->GetXMLDocument(), Path).peekText();
                if (Took != Want || Written != Want)
                    Replaced << Path + u": took «"_s + Took + u"», wrote «"_s + Written + u"» for «"_s + Want + u'»';
            }
        });
        Window->HandleEvents(false);
        const QList<int> AllLimits = Limits.values();
        EXPECT_EQ(PastedLimits, QSet<int>(AllLimits.begin(), AllLimits.end())) << "every kind pasted over";
        EXPECT_TRUE(Replaced.isEmpty()) << Replaced.join(u'\n').toStdString();
    }
}
