/*
 * Offers message boxes at two levels: general ones that take any text and return the pressed
 * button, and named ones that fix both text and box kind and mostly return a Boolean or nothing.
 * The texts between them are zero-terminated UTF-16 constants, turned into QString when a message
 * is shown. Texts with a suffix 1, 2 or 3 are pieces of one sentence, joined in that order with
 * the caller's values between them, so blanks and line breaks at their edges matter. A caller asks
 * first and acts on the answer afterwards.
 */
#pragma once

// Every modal message box of the program outside the validation hints: nine box
// kinds captioned with the application title, and the named messages built on
// them. Callers use the named routine, so each text lives in one place.

#include "platform/MessagePresenter.h"

#include <QString>

// --- box kinds
// Icon, buttons and default button (the one Enter presses) of each kind:
//   ShowErrorMessage           error        OK                OK
//   AskErrorYesNo              error        Yes, No           No
//   AskQuestionYesNo           question     Yes, No           Yes
//   AskQuestionYesNoDefaultNo  question     Yes, No           No
//   ShowInformationMessage     information  OK                OK
//   ShowWarningMessage         warning      OK                OK
//   AskWarningYesNo            warning      Yes, No           No
//   AskWarningOKCancel         warning      OK, Cancel        OK
//   AskWarningYesNoCancel      warning      Yes, No, Cancel   Yes
void ShowErrorMessage(const QString &Text);
// Returns the pressed button, so compare with vk::Yes instead of testing it as a Boolean.
vk::MessageButton AskErrorYesNo(const QString &Text);
// Enter agrees here; for a step that destroys data, the variant with default No is the fitting
// one.
vk::MessageButton AskQuestionYesNo(const QString &Text);
vk::MessageButton AskQuestionYesNoDefaultNo(const QString &Text);
void ShowInformationMessage(const QString &Text);
void ShowWarningMessage(const QString &Text);
// Because No is the default, Enter alone does not confirm; the deletion questions for clients,
// persons and managers rely on this.
vk::MessageButton AskWarningYesNo(const QString &Text);
// Here Enter means go on, the opposite of AskWarningYesNo.
vk::MessageButton AskWarningOKCancel(const QString &Text);
// Three outcomes: a caller must treat No and Cancel separately and not just test for Yes.
vk::MessageButton AskWarningYesNoCancel(const QString &Text);

// --- texts of the named messages (CR LF and trailing blanks belong to them)
inline constexpr char16_t SAskDiscontinueRovat[] =
    u"A rovat folytatásának alrovataiban lévő adatok elvesznek. Biztosan folytatja?";
// Announces that the agent's data will be lost; Yes accepts the loss.
inline constexpr char16_t SAskAgentDataLoss[] =
    u"A megbízott adatai elvesznek. Biztosan folytatja?";
// Advises against filing the document with the registry court in its present state, but leaves the
// decision to the user.
inline constexpr char16_t SConfirmFaultyDocument[] =
    u"A dokumentum hibásan van kitöltve, ebben a formában\r\nnem javasolt a Cégbíróságra történő beadása.\r\nFolytatja?";
// Tells the user that a company extract will be opened as an import; with OK as its single button
// it offers no way to decline.
inline constexpr char16_t SShowExtractWillBeImported[] =
    u"A megnyitni kívánt fájl egy cégkiadmány,\r\nezért importálásra lesz megnyitva.";
inline constexpr char16_t SShowImportFailed[] =
    u"Nem sikerült az importálás.\r\nKérjük, küldje el a dokumentumot Ügyfélszolgálatunknak\r\na mielőbbi javítás érdekében!";
inline constexpr char16_t SShowNotImportable[] =
    u"A megnyitni kívánt fájl nem importálható.";
// Names several possible causes, a damaged file, one not made for this program, or one locked by
// another application, so it fits a failed open whose exact cause is not known.
inline constexpr char16_t SShowFileCorrupt[] =
    u"A megnyitni kívánt fájl sérült, vagy nem \r\na Vendrik alkalmazáshoz készült!\r\n\r\nElőfordulhat, hogy egy másik alkalmazás zárolta a fájlt.\r\nEkkor lépjen ki az adott alkalmazásból és próbálja újra!";
// Shares its advice on read-only media and write-protected files with SShowCannotSaveReadOnly, and
// adds the case of a document opened from another application. A change to the common advice
// belongs in both.
inline constexpr char16_t SShowCannotSave[] =
    u"A fájl nem menthető. Ha a dokumentumot más alkalmazásból\r\nnyitotta meg, ellenőrizze, hogy engedélyezett-e a mentés!\r\n\r\nHa csak olvasható médiumot használ (pl CD-ROM), mentse a fájlt\r\nmás, nem írásvédett helyre!\r\nAmennyiben a fájl írásvédett, szüntesse meg az írásvédettséget!";
// The text itself promises what each button does: Yes means privately held, No means publicly
// held. It must stay in step with how the caller uses the Boolean.
inline constexpr char16_t SAskPrivateCompanyLimitedByShares[] =
    u"A Vendrik nem tudta egyértelműen meghatározni a dokumentumban      \r\ntalálható részvénytársaság típusát. Kívánja, hogy zártkörűen        \r\nműködőként kezeljük a részvénytársaságot?\r\n\r\nHa válasza 'Igen', akkor a továbbiakban a program zártkörűen        \r\nműködőnek tekinti a részvénytársaságot, ha pedig 'Nem', akkor       \r\nnyilvánosan működőnek.";
// Asks about removing the legal representative from the database, not from a document.
inline constexpr char16_t SAskDeleteLawyer[] =
    u"Biztos benne, hogy törli a jogi képviselőt az adatbázisból?";
inline constexpr char16_t SShowNotFillableForFirmType[] =
    u"Ez az elem ennél a cégformánál nem kitölthető.";
inline constexpr char16_t SShowDatabaseConnectFailed[] =
    u"Nem sikerült kapcsolódni az adatbázishoz.";
// Says that the chosen file cannot serve as a certificate for electronic signing.
inline constexpr char16_t SShowNotSigningCertificate[] =
    u"A file nem használható elektronikus aláíró tanúsítványként.";
// Asks the user to check the firm types of request and contract template. There is only an OK
// button, so the mismatch is reported and no decision is returned.
inline constexpr char16_t SShowRequestTemplateFirmTypeDiffer[] =
    u"Figyelem!\r\n\r\nA kérelem és a szerződésminta cégformája eltér.\r\nKérjük győződjön meg a cégformák helyességéről!";
// First of three separate texts, for citizenship, identity card number and address card number;
// each names one missing field.
inline constexpr char16_t SShowCitizenshipMissing[] =
    u"Az állampolgárságot ki kell tölteni!";
inline constexpr char16_t SShowIdCardNumberMissing[] =
    u"A személyi igazolvány számát ki kell tölteni!";
inline constexpr char16_t SShowAddressCardNumberMissing[] =
    u"A lakcímkártya számát ki kell tölteni!";
// Same wording as the next text, which speaks of supervisory board members where this one speaks
// of those entitled to represent the firm.
inline constexpr char16_t SShowNoRepresentativeForExport[] =
    u"A képviseletre jogosultak között nincs megfelelő\r\nszemély az exportáláshoz!\r\nKérjük, ellenőrizze a képviseletre jogosultak adatait!";
inline constexpr char16_t SShowNoSupervisorForExport[] =
    u"A felügyelőbizottsági tagok között nincs megfelelő\r\nszemély az exportáláshoz!\r\nKérjük, ellenőrizze a felügyelőbizottsági tagok adatait!";
// States the minimum for the property use declaration: one person entitled to represent the firm
// and one seat, site or branch.
inline constexpr char16_t SShowPropertyUseDataMissing[] =
    u"Az ingatlanhasználati nyilatkozathoz legalább egy képviseletre\r\njogosult és egy székhely/telephely/fióktelep szükséges.\r\nKérjük, ellenőrizze az adatokat!";
inline constexpr char16_t SShowPersonAlreadyInDatabase[] =
    u"Ez a személy már szerepel az adatbázisban.";
inline constexpr char16_t SShowFirmAlreadyInDatabase[] =
    u"Ez a nem természetes személy már szerepel az adatbázisban.";
// Lists the mandatory fields of a person: name, mother's name and address. The list is plain text,
// so it has to be edited whenever the check behind it changes.
inline constexpr char16_t SShowPersonFieldsRequired[] =
    u"A személy nevének, anyja nevének és címének kitöltése kötelező.";
// Name, address and tax number are required; a foreign tax number together with its country may
// stand in for the tax number.
inline constexpr char16_t SShowFirmFieldsRequired[] =
    u"A nem természetes személy nevének, címének és adószámának\r\n(vagy külföldi adószámának és országának) kitöltése kötelező.";
inline constexpr char16_t SShowCannotSaveReadOnly[] =
    u"A fájl nem menthető.\r\n\r\nHa csak olvasható médiumot használ (pl CD-ROM), mentse a fájlt\r\nmás, nem írásvédett helyre!\r\nAmennyiben a fájl írásvédett, szüntesse meg az írásvédettséget!";
inline constexpr char16_t SShowLoadCompleted[] =
    u"A betöltés sikeresen befejeződött.";
inline constexpr char16_t SShowPersonSaved[] =
    u"Személy mentve az adatbázisba.";
inline constexpr char16_t SAskDeleteClient[] =
    u"A kiválasztott ügyfél véglegesen törlődik!\r\nBiztos benne?";
// Warns that one name occurs more than once among the members, which may spoil the generated
// document; Yes continues all the same.
inline constexpr char16_t SAskDuplicateMemberNames[] =
    u"Figyelem!\r\n\r\nA tagok listáján többször szerepel azonos név.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?";
// Differs from the next text only in what is compared with the members: the capital deposits here,
// the division of votes there.
inline constexpr char16_t SAskDepositMembersMismatch[] =
    u"Figyelem!\r\n\r\nA felsorolt személyek nem egyeznek meg a törzsbetétek és a tagok esetén.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?";
inline constexpr char16_t SAskVoteShareMembersMismatch[] =
    u"Figyelem!\r\n\r\nA felsorolt személyek nem egyeznek meg a szavazatmegosztás és a tagok esetén.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?";
// The file holds a firm type for which no new registration can be filed, so the text ends by
// saying that it cannot be opened.
inline constexpr char16_t SShowFirmTypeNotRegistrable[] =
    u"A megnyitni kívánt fájl olyan cégformát tartalmaz,\r\namellyel új bejegyzés nem nyújtható be.\r\nA fájl nem nyitható meg.";
inline constexpr char16_t SAskDeleteNaturalPerson[] =
    u"Figyelem!\r\n\r\nA természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?";
inline constexpr char16_t SAskDeleteNonNaturalPerson[] =
    u"Figyelem!\r\n\r\nA nem természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?";
// Explains why saving comes first: the PDF is generated from the saved document, so edits made
// later call for a new PDF.
inline constexpr char16_t SShowSaveBeforePDFUpload[] =
    u"A dokumentumot PDF generálás céljából történő\r\nfeltöltés előtt menteni szükséges. A generált PDF\r\ne mentett dokumentum adataival kerül létrehozásra.\r\nA dokumentum bármely adatának változását követően\r\núj PDF generálása szükséges.";
// Says that generating will probably fail, while the text for warnings only says that it might;
// the error and warning icons follow the same grading.
inline constexpr char16_t SAskGenerateDespiteErrors[] =
    u"Figyelem!\r\n\r\nA dokumentum hibát tartalmaz.\r\nA generálás emiatt valószínűleg nem sikerül.\r\nBiztosan tovább szeretne lépni?";
inline constexpr char16_t SAskGenerateDespiteWarnings[] =
    u"Figyelem!\r\n\r\nA dokumentum figyelmeztetést tartalmaz.\r\nA generálás emiatt esetleg nem sikerülhet.\r\nBiztosan tovább szeretne lépni?";
// Documents in the old format open for viewing as reference only; a successful filing needs a new
// document exported to PDF.
inline constexpr char16_t SShowLegacyFormatNotice[] =
    u"Figyelem!\r\n\r\nA megnyitott dokumentum a Vendrik régebbi, saját formátumában készült.\r\nA formátum támogatása megszűnik, de a létező dokumentumok megnyithatóak megtekintésre referenciaként. Sikeres beadáshoz új dokumentum készítése szükséges, annak exportálásával PDF formátumba, amely a Céginformációs Szolgálat hitelesítő záradékát kell, hogy tartalmazza.";
inline constexpr char16_t SAskDeleteCEO[] =
    u"Figyelem!\r\n\r\nA vezérigazgató adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?";
inline constexpr char16_t SAskDeleteAllManagers[] =
    u"Figyelem!\r\n\r\nAz összes ügyvezető adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?";
inline constexpr char16_t SAskDeleteMemberMandate[] =
    u"Figyelem!\r\n\r\nA tag megbízatásának adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?";
// Quotes the menu path of the PDF model contract export, so renaming that menu item means changing
// this text too.
inline constexpr char16_t SAskFormatNotForModelContract[] =
    u"Figyelem!\r\n\r\nJelen formátum nem alkalmas a Cvhr. szerinti \r\nszerződésmintával történő alapításhoz, \r\nváltozásbejegyzéshez, ezekhez használja az \r\nExportálás -> PDF szerződésminta előállítása funkciót! \r\nBiztosan tovább szeretne lépni?";

// "%s" is replaced by the document title.
inline constexpr char16_t SAskSaveChanges[] = u"Kívánja menteni '%s' módosításait?";
// Ends in a blank because the version follows directly.
inline constexpr char16_t SShowFileOfOtherVersion1[] = u"A megnyitni kívánt fájl a Vendrik ";
// Asks for the given version itself, whereas SShowFileNeedsNewerVersion2 also accepts later ones.
inline constexpr char16_t SShowFileOfOtherVersion2[] =
    u" verziójával nyitható meg\r\nés nem kompatibilis a jelen verzióval.";
// Ends in CR LF, so the version starts the second line.
inline constexpr char16_t SShowFileNeedsNewerVersion1[] = u"A megnyitni kívánt fájl csak a Vendrik\r\n";
inline constexpr char16_t SShowFileNeedsNewerVersion2[] =
    u" verziójával vagy újabbal nyitható meg!\r\n\r\nKérjük, frissítse a programot!";
// Tells the user that accepting deducts the amount from their balance, which is why Enter must not
// accept by itself.
inline constexpr char16_t SAskAcceptPriceOffer[] =
    u"\r\nAmennyiben az ajánlatot elfogadja, az összeget levonjuk   \r\naz egyenlegéből!\r\n\r\nElfogadja az ajánlatot?";
// The opening bracket is here and the closing one starts the next text, so a version is expected
// between them; an empty one would show "()".
inline constexpr char16_t SShowUpdateDownloaded1[] = u"Figyelem!\r\n\r\nA Vendrik új verziója (";
inline constexpr char16_t SShowUpdateDownloaded2[] =
    u") letöltődött a számítógépre és készen áll a telepítésre. A telepítés automatikus elindulásához "
    u"lépjen ki a Vendrik összes futó példányából és indítsa újra a programot!\r\n"
    u"Amennyiben most nem kíván kilépni, a következő programindításkor fog automatikusan frissülni a program.";
// The version, when known, goes between these two as "(version) ".
inline constexpr char16_t SShowUpdateNotInstallable1[] = u"Figyelem!\r\n\r\nA Vendrik új verziója ";
// Starts without a blank because whatever precedes it already ends in one, be it the first text or
// the version in brackets. The causes listed are a switched-off automatic update, a failed
// download and missing administrator rights.
inline constexpr char16_t SShowUpdateNotInstallable2[] =
    u"elérhető, de automatikusan nem telepíthető.\r\n"
    u"Ennek oka a következők valamelyike lehet:\r\n\r\n"
    u"- Az \"Egyéb - Automatikus programfrissítés\" menüpont ki\r\n"
    u"  van kapcsolva. Automatikus telepítéshez kapcsolja be és indítsa\r\n"
    u"  újra a programot! Ha nem kívánja automatikusan frissíteni a\r\n"
    u"  programot, telepítse kézzel az új verziót!\r\n"
    u"- Hiba történt az automatikus frissítés letöltése közben.\r\n"
    u"  Újrapróbálkozáshoz indítsa újra a programot!\r\n"
    u"- A felhasználó nem rendelkezik rendszergazdai jogokkal\r\n"
    u"  A telepítéshez rendszergazdai jogok szükségesek, lépjen kapcsolatba\r\n"
    u"  a rendszergazdával!";
// Ends with the label of the old identifier; the second text holds the label of the new one and
// the third the question.
inline constexpr char16_t SAskOverwritePersonTaxId1[] =
    u"A személy már létezik az adatbázisban, eltérő adóazonosító jellel.\r\n\r\nRégi adóazonosító: ";
inline constexpr char16_t SAskOverwritePersonTaxId2[] = u"\r\nÚj adóazonosító: ";
inline constexpr char16_t SAskOverwritePersonTaxId3[] = u"\r\n\r\nKívánja felülírni az új adatokkal?";
// Ends with an empty line, so the name begins a line of its own and the next text continues the
// sentence after it.
inline constexpr char16_t SAskDeleteNamedData1[] = u"Figyelem!\r\n\r\n";
inline constexpr char16_t SAskDeleteNamedData2[] =
    u" adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?";
inline constexpr char16_t SShowUploadFailed[] = u"Nem sikerült a feltöltés.\r\n";
// Begins with a blank because the file name is placed in front of it.
inline constexpr char16_t SShowFileOpenFailed[] = u" fájl megnyitása sikertelen.";

// --- named messages. A Boolean answer is true exactly when Yes was pressed (OK
// for ConfirmFaultyDocument); any other answer, closing the box too, is a refusal.
bool AskDiscontinueRovat();
// As with the other questions here, true is only permission: the caller carries out the step that
// loses the data.
bool AskAgentDataLoss();
// Yes, No or Cancel, unchanged: Cancel keeps the document open.
vk::MessageButton AskSaveChanges(const QString &Title);
bool ConfirmFaultyDocument();
void ShowExtractWillBeImported();
void ShowImportFailed();
void ShowNotImportable();
void ShowFileCorrupt();
// Version is the one able to open the file, not the one now running.
void ShowFileOfOtherVersion(const QString &Version);
// Version is the lowest one able to open the file.
void ShowFileNeedsNewerVersion(const QString &Version);
void ShowCannotSave();
// True: treat the company limited by shares as private.
bool AskPrivateCompanyLimitedByShares();
bool AskDeleteLawyer();
void ShowNotFillableForFirmType();
void ShowDatabaseConnectFailed();
// Offer is shown as given, at the top of the box, so it should already be a complete, readable
// text.
bool AskAcceptPriceOffer(const QString &Offer);
void ShowUpdateDownloaded(const QString &Version);
// Version may be empty when it is not known; the sentence still reads correctly.
void ShowUpdateNotInstallable(const QString &Version);
void ShowNotSigningCertificate();
void ShowRequestTemplateFirmTypeDiffer();
void ShowCitizenshipMissing();
void ShowIdCardNumberMissing();
void ShowAddressCardNumberMissing();
void ShowNoRepresentativeForExport();
void ShowNoSupervisorForExport();
void ShowPropertyUseDataMissing();
void ShowPersonAlreadyInDatabase();
void ShowFirmAlreadyInDatabase();
void ShowPersonFieldsRequired();
void ShowFirmFieldsRequired();
void ShowCannotSaveReadOnly();
void ShowLoadCompleted();
void ShowPersonSaved();
bool AskDeleteClient();
// True means that the stored data may be overwritten with the new; the old identifier is passed
// first.
bool AskOverwritePersonTaxId(const QString &OldTaxId, const QString &NewTaxId);
// This and the next two questions return true when the user wants to go on despite the
// inconsistency.
bool AskDuplicateMemberNames();
bool AskDepositMembersMismatch();
bool AskVoteShareMembersMismatch();
void ShowFirmTypeNotRegistrable();
bool AskDeleteNaturalPerson();
bool AskDeleteNonNaturalPerson();
// The name is shown without leading and trailing blanks and control characters.
bool AskDeleteNamedData(const QString &Name);
// Reason is appended unchanged and should be text fit for the user.
void ShowUploadFailed(const QString &Reason);
void ShowSaveBeforePDFUpload();
bool AskGenerateDespiteErrors();
bool AskGenerateDespiteWarnings();
// FileName is shown exactly as passed, with or without its folder.
void ShowFileOpenFailed(const QString &FileName);
void ShowLegacyFormatNotice();
bool AskDeleteCEO();
bool AskDeleteAllManagers();
bool AskDeleteMemberMandate();
// True means going on with the present format in spite of the notice; the routine does not start
// the export it recommends.
bool AskFormatNotForModelContract();
