#pragma once

// The editable deed of a contract template: the company's articles in the
// wording of the contract-template form, values filled in, the chosen legal
// alternatives underlined, dotted runs or tabs where a value is missing.
//
// One full template per company form and small row fragments, all embedded
// resources. The fill kit below is shared by every form: each tag, list
// pattern and alternative is a row of a table in UContractDeed.cpp.

#include "framework/model/UDocumentInformation.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class TvkNodeHandler;

namespace Uvk4SZM {
class TSzerződésminta;
}

// --- the fill kit

// The node's text with blanks and control characters trimmed; empty for a nil
// handler, a handler without a node, or a node that is not one text value.
QString SzmNodeText(const TvkNodeHandler *Handler);
// TextToRtf of SzmNodeText.
QString SzmNodeRtf(const TvkNodeHandler *Handler);
// SzmNodeRtf, or the default (already RTF) when the text is empty.
QString SzmNodeRtfOr(const TvkNodeHandler *Handler, const QString &Default);
QString SzmNodeRtfOrTab(const TvkNodeHandler *Handler);
// The one-line address text of a structured address handler; empty for a nil
// handler or one without a node.
QString SzmAddressText(const TvkNodeHandler *Handler);
// TextToRtf of the one-line address of a structured address handler, or the default.
QString SzmAddressRtfOr(const TvkNodeHandler *Handler, const QString &Default);
QString SzmAddressRtfOrTab(const TvkNodeHandler *Handler);
// Every occurrence of the alternative underlined.
void UnderlineAlternative(QString &Rtf, const QString &Alternative);

// Template text as it stands in the resources: every character above ASCII as
// its code-page-1250 escape ("á" -> "\'e1"); RTF controls pass unchanged.
QString DeedRtf(const QString &Text);

// A stored choice and the template text it underlines; both as the user and
// the template read them (the alternative is passed through DeedRtf).
struct TDeedChoice
{
    const char16_t *Value;
    const char16_t *Alternative;
};
// Underlines the alternative of the first value equal to the handler's
// trimmed text; marks nothing when none is equal.
void MarkDeedChoice(QString &Rtf, const TvkNodeHandler *Handler, std::initializer_list<TDeedChoice> Choices);

// The countersignature as printed. The Kft forms keep it in Base64 (code page
// 1250): decoded, its lines become separate paragraphs, and a text that does
// not decode prints as it stands. The other forms keep the lawyer's name
// plainly: it prints as it stands, whatever letters it is made of.
QString CountersignatureRtf(const QString &Stored, bool Base64);

// --- settings

// Whether the activity chapter prints the activity code before its name.
// The shell installs the reader of its setting at start-up; without one it is off.
using TTeaorPrintingHook = std::function<bool()>;
void SetTeaorPrintingHook(TTeaorPrintingHook Hook);
bool IsTeaorPrintingOn();
// The setting's element path and its "on" value, for the reader the shell installs.
inline const QString STeaorSettingGroup = QStringLiteral("ProgramBeállításai");
inline const QString STeaorSettingName = QStringLiteral("TEÁORNyomtatásaSzerződésmintára");
inline const QString STeaorSettingOn = QStringLiteral("Bekapcsolva");

// --- the deed

// The full template of a form; none for Kkt, Ec and one-member Zrt.
std::optional<QString> ContractDeedTemplateName(TvkSZMType Form);

void FillCommonDeedChapters(QString &Rtf, const Uvk4SZM::TSzerződésminta &Root);
void FillDeedCompanyManagers(QString &Rtf, const Uvk4SZM::TSzerződésminta &Root);

QString BuildKftContractDeed(const Uvk4SZM::TSzerződésminta &Root);
QString BuildOneMemberKftContractDeed(const Uvk4SZM::TSzerződésminta &Root);
QString BuildBtContractDeed(const Uvk4SZM::TSzerződésminta &Root);
QString BuildZrtContractDeed(const Uvk4SZM::TSzerződésminta &Root);

// The deed of the form, or none when the form has no deed.
std::optional<QString> BuildContractDeed(const Uvk4SZM::TSzerződésminta &Root, TvkSZMType Form);
