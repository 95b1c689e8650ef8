/*
 * Puts a notice or question in a message box and hands back the pressed button or a plain Boolean.
 * Control passes through three layers: a named message converts its stored text and splices in any
 * arguments, then calls the routine of a box kind, which goes through showBox to vk::showMessage.
 * Icon, buttons and default button come from the CBoxKinds table. No state is kept between calls.
 * Nothing is deleted, saved or overwritten here: the answer only tells the caller whether to go
 * ahead.
 */
#include "UsrMessages.h"

#include "UTextUtils.h"

#include <QCoreApplication>

namespace {

// The value of an enumerator is its row number in CBoxKinds, so a kind must be added, moved or
// removed at the same position in both. WarningYesNo, for instance, is 6 and picks the seventh
// row: warning icon, Yes and No, default No.
enum class TBoxKind {
    Error, ErrorYesNo, QuestionYesNo, QuestionYesNoDefaultNo, Information, Warning,
    WarningYesNo, WarningOKCancel, WarningYesNoCancel
};

struct TBoxKindDef
{
    vk::MessageIcon Icon;
    // A set of button flags joined with "|", hence int rather than vk::MessageButton.
    int Buttons;
    // A single button, in each row one of those set in Buttons.
    vk::MessageButton DefaultButton;
};

// Indexed by TBoxKind.
constexpr TBoxKindDef CBoxKinds[] = {
    {vk::MessageIcon::Error, vk::Ok, vk::Ok},
    {vk::MessageIcon::Error, vk::Yes | vk::No, vk::No},
    {vk::MessageIcon::Question, vk::Yes | vk::No, vk::Yes},
    {vk::MessageIcon::Question, vk::Yes | vk::No, vk::No},
    {vk::MessageIcon::Information, vk::Ok, vk::Ok},
    {vk::MessageIcon::Warning, vk::Ok, vk::Ok},
    {vk::MessageIcon::Warning, vk::Yes | vk::No, vk::No},
    {vk::MessageIcon::Warning, vk::Ok | vk::Cancel, vk::Ok},
    {vk::MessageIcon::Warning, vk::Yes | vk::No | vk::Cancel, vk::Yes},
};

vk::MessageButton showBox(TBoxKind kind, const QString &text)
{
    const TBoxKindDef &def = CBoxKinds[int(kind)];
    // The title is read at each call: the application sets it at start-up.
    return vk::showMessage({def.Icon, QCoreApplication::applicationName(), text, def.Buttons, def.DefaultButton});
}

// Reads up to the terminating zero, so CR LF pairs and trailing blanks inside a text are carried
// over unchanged.
QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

void ShowErrorMessage(const QString &Text)
{
    showBox(TBoxKind::Error, Text);
}

vk::MessageButton AskErrorYesNo(const QString &Text)
{
    return showBox(TBoxKind::ErrorYesNo, Text);
}

vk::MessageButton AskQuestionYesNo(const QString &Text)
{
    return showBox(TBoxKind::QuestionYesNo, Text);
}

vk::MessageButton AskQuestionYesNoDefaultNo(const QString &Text)
{
    return showBox(TBoxKind::QuestionYesNoDefaultNo, Text);
}

void ShowInformationMessage(const QString &Text)
{
    showBox(TBoxKind::Information, Text);
}

void ShowWarningMessage(const QString &Text)
{
    showBox(TBoxKind::Warning, Text);
}

vk::MessageButton AskWarningYesNo(const QString &Text)
{
    return showBox(TBoxKind::WarningYesNo, Text);
}

vk::MessageButton AskWarningOKCancel(const QString &Text)
{
    return showBox(TBoxKind::WarningOKCancel, Text);
}

vk::MessageButton AskWarningYesNoCancel(const QString &Text)
{
    return showBox(TBoxKind::WarningYesNoCancel, Text);
}

bool AskDiscontinueRovat()
{
    return AskWarningYesNo(s(SAskDiscontinueRovat)) == vk::Yes;
}

bool AskAgentDataLoss()
{
    return AskWarningYesNo(s(SAskAgentDataLoss)) == vk::Yes;
}

// Compared with vk::Ok, unlike the other Boolean questions, because this box kind offers OK and
// Cancel and has no Yes.
bool ConfirmFaultyDocument()
{
    return AskWarningOKCancel(s(SConfirmFaultyDocument)) == vk::Ok;
}

void ShowExtractWillBeImported()
{
    ShowInformationMessage(s(SShowExtractWillBeImported));
}

void ShowImportFailed()
{
    ShowInformationMessage(s(SShowImportFailed));
}

void ShowNotImportable()
{
    ShowInformationMessage(s(SShowNotImportable));
}

void ShowFileCorrupt()
{
    ShowErrorMessage(s(SShowFileCorrupt));
}

void ShowCannotSave()
{
    ShowErrorMessage(s(SShowCannotSave));
}

// The default button of this kind is Yes, so pressing Enter alone answers "private".
bool AskPrivateCompanyLimitedByShares()
{
    return AskQuestionYesNo(s(SAskPrivateCompanyLimitedByShares)) == vk::Yes;
}

// Takes the question kind whose default is No, so Enter alone leaves the lawyer in the database.
bool AskDeleteLawyer()
{
    return AskQuestionYesNoDefaultNo(s(SAskDeleteLawyer)) == vk::Yes;
}

void ShowNotFillableForFirmType()
{
    ShowInformationMessage(s(SShowNotFillableForFirmType));
}

void ShowDatabaseConnectFailed()
{
    ShowErrorMessage(s(SShowDatabaseConnectFailed));
}

void ShowNotSigningCertificate()
{
    ShowErrorMessage(s(SShowNotSigningCertificate));
}

void ShowRequestTemplateFirmTypeDiffer()
{
    ShowWarningMessage(s(SShowRequestTemplateFirmTypeDiffer));
}

void ShowCitizenshipMissing()
{
    ShowErrorMessage(s(SShowCitizenshipMissing));
}

void ShowIdCardNumberMissing()
{
    ShowErrorMessage(s(SShowIdCardNumberMissing));
}

void ShowAddressCardNumberMissing()
{
    ShowErrorMessage(s(SShowAddressCardNumberMissing));
}

void ShowNoRepresentativeForExport()
{
    ShowErrorMessage(s(SShowNoRepresentativeForExport));
}

void ShowNoSupervisorForExport()
{
    ShowErrorMessage(s(SShowNoSupervisorForExport));
}

void ShowPropertyUseDataMissing()
{
    ShowErrorMessage(s(SShowPropertyUseDataMissing));
}

void ShowPersonAlreadyInDatabase()
{
    ShowErrorMessage(s(SShowPersonAlreadyInDatabase));
}

void ShowFirmAlreadyInDatabase()
{
    ShowErrorMessage(s(SShowFirmAlreadyInDatabase));
}

void ShowPersonFieldsRequired()
{
    ShowErrorMessage(s(SShowPersonFieldsRequired));
}

void ShowFirmFieldsRequired()
{
    ShowErrorMessage(s(SShowFirmFieldsRequired));
}

void ShowCannotSaveReadOnly()
{
    ShowErrorMessage(s(SShowCannotSaveReadOnly));
}

void ShowLoadCompleted()
{
    ShowInformationMessage(s(SShowLoadCompleted));
}

void ShowPersonSaved()
{
    ShowInformationMessage(s(SShowPersonSaved));
}

bool AskDeleteClient()
{
    return AskWarningYesNo(s(SAskDeleteClient)) == vk::Yes;
}

bool AskDuplicateMemberNames()
{
    return AskWarningYesNo(s(SAskDuplicateMemberNames)) == vk::Yes;
}

bool AskDepositMembersMismatch()
{
    return AskWarningYesNo(s(SAskDepositMembersMismatch)) == vk::Yes;
}

bool AskVoteShareMembersMismatch()
{
    return AskWarningYesNo(s(SAskVoteShareMembersMismatch)) == vk::Yes;
}

void ShowFirmTypeNotRegistrable()
{
    ShowErrorMessage(s(SShowFirmTypeNotRegistrable));
}

bool AskDeleteNaturalPerson()
{
    return AskWarningYesNo(s(SAskDeleteNaturalPerson)) == vk::Yes;
}

bool AskDeleteNonNaturalPerson()
{
    return AskWarningYesNo(s(SAskDeleteNonNaturalPerson)) == vk::Yes;
}

void ShowSaveBeforePDFUpload()
{
    ShowErrorMessage(s(SShowSaveBeforePDFUpload));
}

// The one named message on the error Yes/No kind; its twin for warnings differs in icon and text,
// while both default to No.
bool AskGenerateDespiteErrors()
{
    return AskErrorYesNo(s(SAskGenerateDespiteErrors)) == vk::Yes;
}

bool AskGenerateDespiteWarnings()
{
    return AskWarningYesNo(s(SAskGenerateDespiteWarnings)) == vk::Yes;
}

void ShowLegacyFormatNotice()
{
    ShowWarningMessage(s(SShowLegacyFormatNotice));
}

bool AskDeleteCEO()
{
    return AskWarningYesNo(s(SAskDeleteCEO)) == vk::Yes;
}

bool AskDeleteAllManagers()
{
    return AskWarningYesNo(s(SAskDeleteAllManagers)) == vk::Yes;
}

bool AskDeleteMemberMandate()
{
    return AskWarningYesNo(s(SAskDeleteMemberMandate)) == vk::Yes;
}

bool AskFormatNotForModelContract()
{
    return AskWarningYesNo(s(SAskFormatNotForModelContract)) == vk::Yes;
}

// Returns the button itself because a Boolean could not tell No (discard the changes) from Cancel.
vk::MessageButton AskSaveChanges(const QString &Title)
{
    // The title is an argument, never part of the format: a "%" in it stays as typed.
    QString text = s(SAskSaveChanges);
    // Only the first "%s" is replaced, at its position and over its two characters. A title such
    // as "50%s" therefore gives '50%s' in the text and is not expanded again.
    text.replace(text.indexOf(u"%s"), 2, Title);
    return AskWarningYesNoCancel(text);
}

void ShowFileOfOtherVersion(const QString &Version)
{
    // Both fixed parts carry the blank next to the version: "3.1" gives "... a Vendrik 3.1
    // verziójával ...".
    ShowErrorMessage(s(SShowFileOfOtherVersion1) + Version + s(SShowFileOfOtherVersion2));
}

void ShowFileNeedsNewerVersion(const QString &Version)
{
    ShowErrorMessage(s(SShowFileNeedsNewerVersion1) + Version + s(SShowFileNeedsNewerVersion2));
}

bool AskAcceptPriceOffer(const QString &Offer)
{
    // The offer opens the message; the fixed text starts with CR LF, which puts the explanation on
    // a new line below it.
    return AskWarningYesNo(Offer + s(SAskAcceptPriceOffer)) == vk::Yes;
}

void ShowUpdateDownloaded(const QString &Version)
{
    ShowInformationMessage(s(SShowUpdateDownloaded1) + Version + s(SShowUpdateDownloaded2));
}

void ShowUpdateNotInstallable(const QString &Version)
{
    // Brackets and trailing blank are added here, not in the fixed texts, so an unknown version
    // leaves no empty "()". "5.2" gives "verziója (5.2) elérhető", an empty string gives "verziója
    // elérhető".
    const QString version = Version.isEmpty() ? QString() : u'(' + Version + QStringLiteral(") ");
    ShowInformationMessage(s(SShowUpdateNotInstallable1) + version + s(SShowUpdateNotInstallable2));
}

bool AskOverwritePersonTaxId(const QString &OldTaxId, const QString &NewTaxId)
{
    // Old identifier first, then the new one, each behind its own label. Both parameters are
    // QString, so swapped arguments would compile and show the values under the wrong labels.
    return AskWarningYesNo(s(SAskOverwritePersonTaxId1) + OldTaxId + s(SAskOverwritePersonTaxId2) + NewTaxId
                           + s(SAskOverwritePersonTaxId3))
        == vk::Yes;
}

bool AskDeleteNamedData(const QString &Name)
{
    // The second text brings its own leading blank, so a trailing blank or line break left on the
    // name would tear the sentence apart.
    return AskWarningYesNo(s(SAskDeleteNamedData1) + TrimSpacesAndControls(Name) + s(SAskDeleteNamedData2)) == vk::Yes;
}

void ShowUploadFailed(const QString &Reason)
{
    // The reason goes last, on the line below the fixed sentence; with an empty reason that
    // sentence stands alone.
    ShowErrorMessage(s(SShowUploadFailed) + Reason);
}

void ShowFileOpenFailed(const QString &FileName)
{
    ShowErrorMessage(FileName + s(SShowFileOpenFailed));
}
