/*
 * Helpers that let the founding editor tests drive the real window and check what it saves. LineOf
 * wraps one address input in callbacks for the shared address-editor driver, and TypeInto sends
 * key events straight to a control. ZrtConsentFile writes a variant of a fixture document, which a
 * test can open and later pass to SavedDifference as the expected tree. TFixtureClientBase
 * redirects the data root through an environment variable, so the whole process is affected
 * between Open and Close.
 */
#include "EditorTestSupport.h"

#include "courtform/editor/ClientBase.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/model/Cipher.h"
#include "platform/AppPaths.h"
#include "platform/DataFolders.h"
#include "platform/widgets/FileDialogs.h"
#include "support/XmlTreeDifference.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <iterator>

namespace lotest {

namespace {

// The eleven parts of an address, country to door.
QString TCím::*const CParts[] = {&TCím::Ország,  &TCím::Irsz,   &TCím::Hely,      &TCím::Kerület,
                                 &TCím::Terület, &TCím::Jelleg, &TCím::Hsz,       &TCím::Épület,
                                 &TCím::Lépcsőház, &TCím::Szint, &TCím::Ajtó};

} // namespace

// The callbacks keep a reference to Window and the bare Input pointer, so the returned line must
// not be used after either is gone.
vktest::TAddressLine LineOf(TvkVisualLODoc &Window, TvkLOAddressInput *Input, QWidget *Away)
{
    vktest::TAddressLine Line = vktest::LineOnPaper(
        Window, [&Window](QWidget *W) { Window.OiletPaperLO->AutoScrollInView(W); }, Input->vkmemAddress,
        [Input]() -> QWidget * { return Input->Editor(); }, Away);
    Line.Controls = [](QWidget *Opened) {
        // The cast is unchecked: Opened has to be the TvkLOAddressEdit that belongs to this kind
        // of input.
        auto *E = static_cast<TvkLOAddressEdit *>(Opened);
        return vktest::TAddressEditorControls{E,
                                              E->vkedtwlCimek,
                                              E->vkedtwlOrszagkod,
                                              E->vkedtIrsz,
                                              E->vkedtKozterulet,
                                              E->btnOK,
                                              E->btnCancel};
    };
    Line.Parts = [Input] {
        TCím A;
        Input->GetAddress()->GetCím(A);
        QStringList Texts;
        // Walks CParts, the same table PutBack reads, so position K means the same part in both
        // directions.
        for (QString TCím::*Part : CParts)
            Texts << A.*Part;
        return Texts;
    };
    Line.PutBack = [&Window, Input](const QStringList &P) {
        TCím A;
        // value(K) yields an empty string past the end of P, so a shorter list clears the
        // remaining parts.
        for (qsizetype K = 0; K < std::size(CParts); ++K)
            A.*CParts[K] = P.value(K);
        Input->GetAddress()->SetCím(A);
        Input->UpdateMemo();
        Window.vkDocument()->StoreCurrentXML();
    };
    Line.Line = [Input] { return Input->vkmemAddress->GetText(); };
    Line.Modified = [&Window] { return Window.vkDocument()->IsDocumentModified(); };
    return Line;
}

void TypeInto(QWidget *Control, const QString &Text)
{
    for (const QChar Ch : Text) {
        // The key code is 0 and only the text carries the character, so this suits plain typing,
        // not keys such as Enter or Esc.
        QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Control, &Press);
        QKeyEvent Release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(Ch));
        QApplication::sendEvent(Control, &Release);
    }
}

QString ZrtConsentFile(const QString &Folder, const QString &Name, bool Flag, int Reasons)
{
    using namespace Qt::StringLiterals;
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-zrt.xml"));
    if (!Fixture.open(QIODevice::ReadOnly))
        return QString();
    QString Text = QString::fromUtf8(Fixture.readAll());
    const QString Open = u"<RészvényÁtruházás>"_s;
    const QString Close = u"</RészvényÁtruházás>"_s;
    const qsizetype From = Text.indexOf(Open);
    const qsizetype To = Text.indexOf(Close);
    // A missing closing tag gives To = -1, which is below any valid From, so this test catches it
    // too.
    if (From < 0 || To < From)
        return QString();
    QString Transfer;
    if (Flag)
        Transfer += u"\n      <KívülállóraÁtruházáshozBelegyezésNemSzükséges>true"
                    u"</KívülállóraÁtruházáshozBelegyezésNemSzükséges>"_s;
    for (int I = 1; I <= Reasons; ++I)
        Transfer += u"\n      <MegtagadásOka>Versenytárs részvényszerzése, %1. ok</MegtagadásOka>"_s.arg(I);
    // Only the content between the tags is replaced. The opening tag has 19 characters, so with
    // From = 100 and To = 150, 31 characters from 119 on give way to Transfer.
    Text.replace(From + Open.size(), To - From - Open.size(), Transfer + QStringLiteral("\n    "));
    const QString Path = QDir(Folder).filePath(Name + QStringLiteral(".xml"));
    QFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Text.toUtf8()) < 0)
        return QString();
    return Path;
}

std::string SavedDifference(TvkVisualLODoc &Window, const QString &Expected, const QTemporaryDir &Dir)
{
    const QString Saved = Dir.filePath(QStringLiteral("saved.xml"));
    vk::setSaveFileHook([Saved](const vk::SaveFileRequest &) { return Saved; });
    const bool Done = Window.SaveFileAs();
    // Cleared whether or not the save succeeded, so a later save is not sent to this path.
    vk::setSaveFileHook(nullptr);
    // A failed save returns a non-empty text, so it cannot pass for "no difference".
    return Done ? vktest::FileTreeDifference(Expected, Saved) : "not saved";
}

bool TFixtureClientBase::Open()
{
    FSavedRoot = qgetenv(vk::kDataRootVariable);
    qputenv(vk::kDataRootVariable, QFile::encodeName(FRoot.path()));
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/founding/clientbase.xml"));
    if (!Fixture.open(QIODevice::ReadOnly))
        return false;
    // The fixture is stored as plain XML; it is encrypted into the redirected configuration folder
    // before the database is opened from there.
    EncryptBytesToFile(Fixture.readAll(), ConfigurationFolder() + Q(SClientBaseFileName));
    OpenClientDatabase();
    return true;
}

void TFixtureClientBase::Close()
{
    CloseClientDatabase();
    // A null saved value means the variable was not set before Open, so it is removed instead of
    // being left behind empty.
    if (FSavedRoot.isNull())
        qunsetenv(vk::kDataRootVariable);
    else
        qputenv(vk::kDataRootVariable, FSavedRoot);
}

} // namespace lotest
