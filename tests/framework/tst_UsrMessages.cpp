/*
 * Checks the message box routines by calling each one while a vktest::ScriptedPresenter stands
 * ready with the expected text and an answer, then inspecting the vk::MessageRequest it recorded.
 * Three tests share that pattern: one walks a table of messages with fixed wording, one covers the
 * general routines that take the whole text from the caller, and one looks at the caption alone.
 * The routines receive no presenter argument, so the presenter has to exist and be scripted before
 * the call is made. In the two table-driven tests a box with several buttons is run once per
 * button, so each possible answer is exercised.
 */
#include "framework/model/UsrMessages.h"

#include "support/ScriptedPresenter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Says how the int from MessageCase::call is to be judged against the scripted answer. YesIsTrue
// and OkIsTrue expect 1 for that one button and 0 for any other, ButtonPressed expects the numeric
// value of the button itself, and Nothing leaves the value unchecked because the routine gives no
// answer.
enum ResultKind { YesIsTrue, OkIsTrue, Nothing, ButtonPressed };

// One expected message box together with the call that should raise it. The rows are
// brace-initialised by position, so the order of these fields must stay in step with each row of
// CMessages.
struct MessageCase
{
    // Used only in the failure trace. It is free text rather than a lookup key, which is why two
    // rows can carry the same routine name with a suffix telling the argument apart.
    const char *name;
    // Wraps routines of different signatures into one shape. Routines that answer have their
    // result cast to int, those that only inform return a dummy 0, and arguments are bound inside
    // the lambda.
    std::function<int()> call;
    // Null-terminated UTF-16, converted to QString in the test. The comparison covers the whole
    // string, so line breaks and runs of trailing spaces inside a message count as part of the
    // wording.
    const char16_t *text;
    vk::MessageIcon icon;
    // A bit mask of vk::MessageButton values, held as int because combining the enumerators with |
    // gives an integer. It serves both as the expected mask and as the source of the answers to
    // try.
    int buttons;
    // The button expected to be preselected. It should be one of those in the mask; most of the
    // questions about losing or deleting data expect No here, so that a careless Enter does not
    // confirm.
    vk::MessageButton defaultButton;
    // Must match what the lambda in call returns: a row whose lambda ends in a dummy 0 needs
    // Nothing, since YesIsTrue would then fail as soon as Yes is the scripted answer.
    ResultKind result;
};

// A new message needs a row here to be covered. The rows with arguments also pin down how the
// argument is inserted: "50% kész" must keep its percent sign, " \tA vezérigazgató \r\n" must lose
// its surrounding whitespace before "adatai" follows, and an empty version must drop the whole
// "(4.26.1)" part including its brackets and the extra space. Adjacent u"" literals in the longer
// rows are joined by the compiler into one string, so a comma between them would break the row.
const MessageCase CMessages[] = {
    {"AskDiscontinueRovat", [] { return int(AskDiscontinueRovat()); },
     u"A rovat folytatásának alrovataiban lévő adatok elvesznek. Biztosan folytatja?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskAgentDataLoss", [] { return int(AskAgentDataLoss()); },
     u"A megbízott adatai elvesznek. Biztosan folytatja?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"ConfirmFaultyDocument", [] { return int(ConfirmFaultyDocument()); },
     u"A dokumentum hibásan van kitöltve, ebben a formában\r\nnem javasolt a Cégbíróságra történő beadása.\r\nFolytatja?",
     vk::MessageIcon::Warning, vk::Ok|vk::Cancel, vk::Ok, OkIsTrue},
    {"ShowExtractWillBeImported", [] { ShowExtractWillBeImported(); return 0; },
     u"A megnyitni kívánt fájl egy cégkiadmány,\r\nezért importálásra lesz megnyitva.",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"ShowImportFailed", [] { ShowImportFailed(); return 0; },
     u"Nem sikerült az importálás.\r\nKérjük, küldje el a dokumentumot Ügyfélszolgálatunknak\r\na mielőbbi javítás érdekében!",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"ShowNotImportable", [] { ShowNotImportable(); return 0; },
     u"A megnyitni kívánt fájl nem importálható.",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"ShowFileCorrupt", [] { ShowFileCorrupt(); return 0; },
     u"A megnyitni kívánt fájl sérült, vagy nem \r\na Vendrik alkalmazáshoz készült!\r\n\r\nElőfordulhat, hogy egy másik alkalmazás zárolta a fájlt.\r\nEkkor lépjen ki az adott alkalmazásból és próbálja újra!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowCannotSave", [] { ShowCannotSave(); return 0; },
     u"A fájl nem menthető. Ha a dokumentumot más alkalmazásból\r\nnyitotta meg, ellenőrizze, hogy engedélyezett-e a mentés!\r\n\r\nHa csak olvasható médiumot használ (pl CD-ROM), mentse a fájlt\r\nmás, nem írásvédett helyre!\r\nAmennyiben a fájl írásvédett, szüntesse meg az írásvédettséget!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"AskPrivateCompanyLimitedByShares", [] { return int(AskPrivateCompanyLimitedByShares()); },
     u"A Vendrik nem tudta egyértelműen meghatározni a dokumentumban      \r\ntalálható részvénytársaság típusát. Kívánja, hogy zártkörűen        \r\nműködőként kezeljük a részvénytársaságot?\r\n\r\nHa válasza 'Igen', akkor a továbbiakban a program zártkörűen        \r\nműködőnek tekinti a részvénytársaságot, ha pedig 'Nem', akkor       \r\nnyilvánosan működőnek.",
     vk::MessageIcon::Question, vk::Yes|vk::No, vk::Yes, YesIsTrue},
    {"AskDeleteLawyer", [] { return int(AskDeleteLawyer()); },
     u"Biztos benne, hogy törli a jogi képviselőt az adatbázisból?",
     vk::MessageIcon::Question, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"ShowNotFillableForFirmType", [] { ShowNotFillableForFirmType(); return 0; },
     u"Ez az elem ennél a cégformánál nem kitölthető.",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"ShowDatabaseConnectFailed", [] { ShowDatabaseConnectFailed(); return 0; },
     u"Nem sikerült kapcsolódni az adatbázishoz.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowNotSigningCertificate", [] { ShowNotSigningCertificate(); return 0; },
     u"A file nem használható elektronikus aláíró tanúsítványként.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowRequestTemplateFirmTypeDiffer", [] { ShowRequestTemplateFirmTypeDiffer(); return 0; },
     u"Figyelem!\r\n\r\nA kérelem és a szerződésminta cégformája eltér.\r\nKérjük győződjön meg a cégformák helyességéről!",
     vk::MessageIcon::Warning, vk::Ok, vk::Ok, Nothing},
    {"ShowCitizenshipMissing", [] { ShowCitizenshipMissing(); return 0; },
     u"Az állampolgárságot ki kell tölteni!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowIdCardNumberMissing", [] { ShowIdCardNumberMissing(); return 0; },
     u"A személyi igazolvány számát ki kell tölteni!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowAddressCardNumberMissing", [] { ShowAddressCardNumberMissing(); return 0; },
     u"A lakcímkártya számát ki kell tölteni!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowNoRepresentativeForExport", [] { ShowNoRepresentativeForExport(); return 0; },
     u"A képviseletre jogosultak között nincs megfelelő\r\nszemély az exportáláshoz!\r\nKérjük, ellenőrizze a képviseletre jogosultak adatait!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowNoSupervisorForExport", [] { ShowNoSupervisorForExport(); return 0; },
     u"A felügyelőbizottsági tagok között nincs megfelelő\r\nszemély az exportáláshoz!\r\nKérjük, ellenőrizze a felügyelőbizottsági tagok adatait!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowPropertyUseDataMissing", [] { ShowPropertyUseDataMissing(); return 0; },
     u"Az ingatlanhasználati nyilatkozathoz legalább egy képviseletre\r\njogosult és egy székhely/telephely/fióktelep szükséges.\r\nKérjük, ellenőrizze az adatokat!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowPersonAlreadyInDatabase", [] { ShowPersonAlreadyInDatabase(); return 0; },
     u"Ez a személy már szerepel az adatbázisban.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowFirmAlreadyInDatabase", [] { ShowFirmAlreadyInDatabase(); return 0; },
     u"Ez a nem természetes személy már szerepel az adatbázisban.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowPersonFieldsRequired", [] { ShowPersonFieldsRequired(); return 0; },
     u"A személy nevének, anyja nevének és címének kitöltése kötelező.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowFirmFieldsRequired", [] { ShowFirmFieldsRequired(); return 0; },
     u"A nem természetes személy nevének, címének és adószámának\r\n(vagy külföldi adószámának és országának) kitöltése kötelező.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowCannotSaveReadOnly", [] { ShowCannotSaveReadOnly(); return 0; },
     u"A fájl nem menthető.\r\n\r\nHa csak olvasható médiumot használ (pl CD-ROM), mentse a fájlt\r\nmás, nem írásvédett helyre!\r\nAmennyiben a fájl írásvédett, szüntesse meg az írásvédettséget!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowLoadCompleted", [] { ShowLoadCompleted(); return 0; },
     u"A betöltés sikeresen befejeződött.",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"ShowPersonSaved", [] { ShowPersonSaved(); return 0; },
     u"Személy mentve az adatbázisba.",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"AskDeleteClient", [] { return int(AskDeleteClient()); },
     u"A kiválasztott ügyfél véglegesen törlődik!\r\nBiztos benne?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskDuplicateMemberNames", [] { return int(AskDuplicateMemberNames()); },
     u"Figyelem!\r\n\r\nA tagok listáján többször szerepel azonos név.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskDepositMembersMismatch", [] { return int(AskDepositMembersMismatch()); },
     u"Figyelem!\r\n\r\nA felsorolt személyek nem egyeznek meg a törzsbetétek és a tagok esetén.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskVoteShareMembersMismatch", [] { return int(AskVoteShareMembersMismatch()); },
     u"Figyelem!\r\n\r\nA felsorolt személyek nem egyeznek meg a szavazatmegosztás és a tagok esetén.\r\nEz a generált dokumentumban hibás eredményeket okozhat.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"ShowFirmTypeNotRegistrable", [] { ShowFirmTypeNotRegistrable(); return 0; },
     u"A megnyitni kívánt fájl olyan cégformát tartalmaz,\r\namellyel új bejegyzés nem nyújtható be.\r\nA fájl nem nyitható meg.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"AskDeleteNaturalPerson", [] { return int(AskDeleteNaturalPerson()); },
     u"Figyelem!\r\n\r\nA természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskDeleteNonNaturalPerson", [] { return int(AskDeleteNonNaturalPerson()); },
     u"Figyelem!\r\n\r\nA nem természetes személy adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"ShowSaveBeforePDFUpload", [] { ShowSaveBeforePDFUpload(); return 0; },
     u"A dokumentumot PDF generálás céljából történő\r\nfeltöltés előtt menteni szükséges. A generált PDF\r\ne mentett dokumentum adataival kerül létrehozásra.\r\nA dokumentum bármely adatának változását követően\r\núj PDF generálása szükséges.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"AskGenerateDespiteErrors", [] { return int(AskGenerateDespiteErrors()); },
     u"Figyelem!\r\n\r\nA dokumentum hibát tartalmaz.\r\nA generálás emiatt valószínűleg nem sikerül.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Error, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskGenerateDespiteWarnings", [] { return int(AskGenerateDespiteWarnings()); },
     u"Figyelem!\r\n\r\nA dokumentum figyelmeztetést tartalmaz.\r\nA generálás emiatt esetleg nem sikerülhet.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"ShowLegacyFormatNotice", [] { ShowLegacyFormatNotice(); return 0; },
     u"Figyelem!\r\n\r\nA megnyitott dokumentum a Vendrik régebbi, saját formátumában készült.\r\nA formátum támogatása megszűnik, de a létező dokumentumok megnyithatóak megtekintésre referenciaként. Sikeres beadáshoz új dokumentum készítése szükséges, annak exportálásával PDF formátumba, amely a Céginformációs Szolgálat hitelesítő záradékát kell, hogy tartalmazza.",
     vk::MessageIcon::Warning, vk::Ok, vk::Ok, Nothing},
    {"AskDeleteCEO", [] { return int(AskDeleteCEO()); },
     u"Figyelem!\r\n\r\nA vezérigazgató adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskDeleteAllManagers", [] { return int(AskDeleteAllManagers()); },
     u"Figyelem!\r\n\r\nAz összes ügyvezető adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskDeleteMemberMandate", [] { return int(AskDeleteMemberMandate()); },
     u"Figyelem!\r\n\r\nA tag megbízatásának adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskFormatNotForModelContract", [] { return int(AskFormatNotForModelContract()); },
     u"Figyelem!\r\n\r\nJelen formátum nem alkalmas a Cvhr. szerinti \r\nszerződésmintával történő alapításhoz, \r\nváltozásbejegyzéshez, ezekhez használja az \r\nExportálás -> PDF szerződésminta előállítása funkciót! \r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    // Texts with arguments.
    {"AskSaveChanges", [] { return int(AskSaveChanges(QStringLiteral("50% kész"))); },
     u"Kívánja menteni '50% kész' módosításait?",
     vk::MessageIcon::Warning, vk::Yes|vk::No|vk::Cancel, vk::Yes, ButtonPressed},
    {"ShowFileOfOtherVersion", [] { ShowFileOfOtherVersion(QStringLiteral("3.2")); return 0; },
     u"A megnyitni kívánt fájl a Vendrik 3.2 verziójával nyitható meg\r\nés nem kompatibilis a jelen verzióval.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowFileNeedsNewerVersion", [] { ShowFileNeedsNewerVersion(QStringLiteral("4.26")); return 0; },
     u"A megnyitni kívánt fájl csak a Vendrik\r\n4.26 verziójával vagy újabbal nyitható meg!\r\n\r\nKérjük, frissítse a programot!",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"AskAcceptPriceOffer", [] { return int(AskAcceptPriceOffer(QStringLiteral("A cégkivonat ára 500 Ft."))); },
     u"A cégkivonat ára 500 Ft.\r\nAmennyiben az ajánlatot elfogadja, az összeget levonjuk   \r\naz egyenlegéből!\r\n\r\nElfogadja az ajánlatot?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"ShowUpdateDownloaded", [] { ShowUpdateDownloaded(QStringLiteral("4.26.1")); return 0; },
     u"Figyelem!\r\n\r\nA Vendrik új verziója (4.26.1) letöltődött a számítógépre és készen áll a telepítésre. "
     u"A telepítés automatikus elindulásához lépjen ki a Vendrik összes futó példányából és indítsa újra a programot!\r\n"
     u"Amennyiben most nem kíván kilépni, a következő programindításkor fog automatikusan frissülni a program.",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"ShowUpdateNotInstallable with version", [] { ShowUpdateNotInstallable(QStringLiteral("4.26.1")); return 0; },
     u"Figyelem!\r\n\r\nA Vendrik új verziója (4.26.1) elérhető, de automatikusan nem telepíthető.\r\n"
     u"Ennek oka a következők valamelyike lehet:\r\n\r\n"
     u"- Az \"Egyéb - Automatikus programfrissítés\" menüpont ki\r\n"
     u"  van kapcsolva. Automatikus telepítéshez kapcsolja be és indítsa\r\n"
     u"  újra a programot! Ha nem kívánja automatikusan frissíteni a\r\n"
     u"  programot, telepítse kézzel az új verziót!\r\n"
     u"- Hiba történt az automatikus frissítés letöltése közben.\r\n"
     u"  Újrapróbálkozáshoz indítsa újra a programot!\r\n"
     u"- A felhasználó nem rendelkezik rendszergazdai jogokkal\r\n"
     u"  A telepítéshez rendszergazdai jogok szükségesek, lépjen kapcsolatba\r\n"
     u"  a rendszergazdával!",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"ShowUpdateNotInstallable without version", [] { ShowUpdateNotInstallable(QString()); return 0; },
     u"Figyelem!\r\n\r\nA Vendrik új verziója elérhető, de automatikusan nem telepíthető.\r\n"
     u"Ennek oka a következők valamelyike lehet:\r\n\r\n"
     u"- Az \"Egyéb - Automatikus programfrissítés\" menüpont ki\r\n"
     u"  van kapcsolva. Automatikus telepítéshez kapcsolja be és indítsa\r\n"
     u"  újra a programot! Ha nem kívánja automatikusan frissíteni a\r\n"
     u"  programot, telepítse kézzel az új verziót!\r\n"
     u"- Hiba történt az automatikus frissítés letöltése közben.\r\n"
     u"  Újrapróbálkozáshoz indítsa újra a programot!\r\n"
     u"- A felhasználó nem rendelkezik rendszergazdai jogokkal\r\n"
     u"  A telepítéshez rendszergazdai jogok szükségesek, lépjen kapcsolatba\r\n"
     u"  a rendszergazdával!",
     vk::MessageIcon::Information, vk::Ok, vk::Ok, Nothing},
    {"AskOverwritePersonTaxId", [] { return int(AskOverwritePersonTaxId(QStringLiteral("8111111111"), QStringLiteral("8222222222"))); },
     u"A személy már létezik az adatbázisban, eltérő adóazonosító jellel.\r\n\r\nRégi adóazonosító: 8111111111\r\n"
     u"Új adóazonosító: 8222222222\r\n\r\nKívánja felülírni az új adatokkal?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"AskDeleteNamedData", [] { return int(AskDeleteNamedData(QStringLiteral(" \tA vezérigazgató \r\n"))); },
     u"Figyelem!\r\n\r\nA vezérigazgató adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?",
     vk::MessageIcon::Warning, vk::Yes|vk::No, vk::No, YesIsTrue},
    {"ShowUploadFailed", [] { ShowUploadFailed(QStringLiteral("Időtúllépés")); return 0; },
     u"Nem sikerült a feltöltés.\r\nIdőtúllépés",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
    {"ShowFileOpenFailed", [] { ShowFileOpenFailed(QStringLiteral("/tmp/alapító okirat.xml")); return 0; },
     u"/tmp/alapító okirat.xml fájl megnyitása sikertelen.",
     vk::MessageIcon::Error, vk::Ok, vk::Ok, Nothing},
};

// Every button the box offers.
QList<vk::MessageButton> buttonsOf(int buttons)
{
    // Stays empty for a mask with none of the four buttons, in which case the calling loop would
    // run no pass and check nothing for that row.
    QList<vk::MessageButton> out;
    // The order of this list, not the order in the mask, decides the order of the answers:
    // Yes|No|Cancel yields Cancel, Yes, No. A button kind missing from the list would never be
    // tried as an answer, so a new one has to be added here as well.
    for (vk::MessageButton b : {vk::Ok, vk::Cancel, vk::Yes, vk::No})
        if (buttons & b)
            out.append(b);
    // A plain vk::Ok mask gives a single entry, so informational boxes get one pass, while a
    // Yes|No box gets two.
    return out;
}

} // namespace

// Two nested loops: the outer one takes the messages, the inner one the answers each box allows.
// AskSaveChanges with three buttons is therefore called three times, and AskDeleteCEO twice,
// expecting 1 after Yes and 0 after No.
TEST(UsrMessages, NamedMessagesShowTheirTextInTheirBoxKind)
{
    for (const auto &c : CMessages) {
        // All rows run inside one test, so without this trace a failure would show only the shared
        // line and not which message caused it.
        SCOPED_TRACE(c.name);
        // Reads up to the terminating null, so a message text must not contain an embedded null
        // character.
        const QString text = QString::fromUtf16(c.text);
        // Each answer the box offers, and what the routine makes of it.
        for (vk::MessageButton answer : buttonsOf(c.buttons)) {
            // Adds the numeric button value to the row name, which separates the passes of the
            // same message in a failure report.
            SCOPED_TRACE(int(answer));
            // Created anew for each answer, so the recorded requests start from nothing and the
            // count of one below refers to this call alone.
            vktest::ScriptedPresenter presenter;
            // Has to come before the call, because the routine needs its answer while it is
            // running.
            presenter.expect(text, answer);
            // The value is kept even for rows marked Nothing, where it is just the lambda's 0.
            const int got = c.call();
            // An ASSERT rather than an EXPECT, since first() on an empty list is not allowed. It
            // leaves the whole test function on failure, so the remaining rows are not run,
            // whereas the EXPECT checks below let the loop go on. It also catches a routine that
            // raises a second box.
            ASSERT_EQ(presenter.shown().size(), 1);
            const vk::MessageRequest &shown = presenter.shown().first();
            EXPECT_EQ(shown.icon, c.icon);
            // Compares the full mask, so an extra button fails the check just as a missing one
            // does.
            EXPECT_EQ(shown.buttons, c.buttons);
            EXPECT_EQ(shown.defaultButton, c.defaultButton);
            // The caption test at the end shows that the caption follows the application name, so
            // this check relies on that name being "Vendrik" while the table is run.
            EXPECT_EQ(shown.caption, QStringLiteral("Vendrik"));
            // Turns the scripted answer into the expected return value. For a Yes|No row the
            // passes expect 1 and then 0, which catches a routine that ignores the answer or reads
            // it the wrong way round.
            switch (c.result) {
            case YesIsTrue: EXPECT_EQ(got, answer == vk::Yes ? 1 : 0); break;
            case OkIsTrue: EXPECT_EQ(got, answer == vk::Ok ? 1 : 0); break;
            // Three outcomes cannot be folded into true and false: No and Cancel must remain
            // distinguishable to the caller, so the button value itself is compared.
            case ButtonPressed: EXPECT_EQ(got, int(answer)); break;
            case Nothing: break;
            }
        }
    }
}

// Covers the general routines, whose text comes entirely from the caller. What sets them apart is
// the combination of icon, buttons and preselected button, and that is what the table lists.
TEST(UsrMessages, BoxKinds)
{
    using Ask = vk::MessageButton (*)(const QString &);
    // Similar to MessageCase, but without text and result kind: the text is the same for all rows,
    // and the expected result follows from the buttons.
    struct Case {
        const char *name;
        // Takes the text as a parameter so that one string can be passed through every routine in
        // the table.
        std::function<vk::MessageButton(const QString &)> call;
        vk::MessageIcon icon;
        int buttons;
        vk::MessageButton defaultButton;
    };
    // Adapts a routine without a return value to the signature of Case::call. It captures the
    // function pointer by value, so the returned lambda stays valid after show has finished, and
    // it reports vk::NoButton as a placeholder. Routines that do return a button are stored
    // directly through the Ask pointer type.
    auto show = [](void (*f)(const QString &)) {
        return [f](const QString &t) { f(t); return vk::NoButton; };
    };
    // AskQuestionYesNo and AskQuestionYesNoDefaultNo differ in the default button alone, so only
    // that column would reveal the two being swapped.
    const Case cases[] = {
        {"ShowErrorMessage", show(ShowErrorMessage), vk::MessageIcon::Error, vk::Ok, vk::Ok},
        {"AskErrorYesNo", Ask(AskErrorYesNo), vk::MessageIcon::Error, vk::Yes | vk::No, vk::No},
        {"AskQuestionYesNo", Ask(AskQuestionYesNo), vk::MessageIcon::Question, vk::Yes | vk::No, vk::Yes},
        {"AskQuestionYesNoDefaultNo", Ask(AskQuestionYesNoDefaultNo), vk::MessageIcon::Question, vk::Yes | vk::No, vk::No},
        {"ShowInformationMessage", show(ShowInformationMessage), vk::MessageIcon::Information, vk::Ok, vk::Ok},
        {"ShowWarningMessage", show(ShowWarningMessage), vk::MessageIcon::Warning, vk::Ok, vk::Ok},
        {"AskWarningYesNo", Ask(AskWarningYesNo), vk::MessageIcon::Warning, vk::Yes | vk::No, vk::No},
        {"AskWarningOKCancel", Ask(AskWarningOKCancel), vk::MessageIcon::Warning, vk::Ok | vk::Cancel, vk::Ok},
        {"AskWarningYesNoCancel", Ask(AskWarningYesNoCancel), vk::MessageIcon::Warning,
         vk::Yes | vk::No | vk::Cancel, vk::Yes},
    };
    // Chosen to expose any processing of the text: a percent sign would suffer if the string were
    // used as a format, the accented letters if it went through a narrow encoding, and the
    // trailing line break if it were trimmed.
    const QString text = QStringLiteral("Szöveg 100%-ban változatlanul\r\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (vk::MessageButton answer : buttonsOf(c.buttons)) {
            // One presenter per pass, as in the table test, so that the single recorded request
            // belongs to this answer.
            vktest::ScriptedPresenter presenter;
            presenter.expect(text, answer);
            const vk::MessageButton got = c.call(text);
            // Guards the first() call that follows and stops the test if the routine raised no box
            // or more than one.
            ASSERT_EQ(presenter.shown().size(), 1);
            const vk::MessageRequest &shown = presenter.shown().first();
            EXPECT_EQ(shown.icon, c.icon);
            EXPECT_EQ(shown.buttons, c.buttons);
            EXPECT_EQ(shown.defaultButton, c.defaultButton);
            // Rows with only an Ok button are the ones wrapped by show, whose vk::NoButton would
            // never equal the scripted Ok. The remaining rows must hand back the answer as it is;
            // AskWarningYesNoCancel, for example, has to return Cancel, Yes and No in turn.
            if (c.buttons != vk::Ok) {
                EXPECT_EQ(got, answer); // the button pressed comes back unchanged
            }
        }
    }
}

// Changes the application name just before the call and expects the new name as caption, which
// would fail if the routines used a fixed title or one stored earlier.
TEST(UsrMessages, CaptionIsTheApplicationTitleAtTheTimeOfTheCall)
{
    // The application name is shared by the whole process, so the old value is kept for restoring;
    // the table test expects "Vendrik" and may run after this one in the same process.
    const QString saved = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Vendrik próba"));
    {
        // The inner block ends the presenter's life before the name is put back, keeping the
        // scripted part and the restoring apart.
        vktest::ScriptedPresenter presenter;
        // No answer is given here, since the box has only an Ok button and the routine's outcome
        // is not examined.
        presenter.expect(QStringLiteral("Hiba"));
        ShowErrorMessage(QStringLiteral("Hiba"));
        ASSERT_EQ(presenter.shown().size(), 1);
        // A name different from the usual "Vendrik" is needed for this to prove anything, as a
        // hard-coded caption would otherwise pass too.
        EXPECT_EQ(presenter.shown().first().caption, QStringLiteral("Vendrik próba"));
    }
    QCoreApplication::setApplicationName(saved);
}
