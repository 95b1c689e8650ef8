#pragma once

// Helpers of the deed chapter tests: a new document of a company form filled
// by path, repeated entries added, and the framework's text helpers installed.

#include "FoundingTestSupport.h"

#include "founding/rtf/Uvk4LORTFChapters.h"

#include "rtf/RtfNeighbours.h"

#include <utility>
#include <vector>

namespace deedtest {

using namespace foundingtest;
using TTexts = std::vector<std::pair<QString, QString>>;

// Installs the framework's address and currency helpers for one test.
struct ScopedServices
{
    ScopedServices() { SetRtfFrameworkServices(&FrameworkRtfServices()); }
    ~ScopedServices() { SetRtfFrameworkServices(nullptr); }
};

// A new document of Form with Texts set by path ("A/B[2]/C") under the form element.
inline std::unique_ptr<TvkDocument> Filled(TLOType Form, const TTexts &Texts = {})
{
    auto document = NewLODocument(Form);
    for (const auto &[path, text] : Texts) {
        TvkNodeHandler *handler = HandlerAt(*document, path);
        if (!handler)
            throw std::runtime_error("no handler at " + path.toStdString());
        handler->SetXMLNodeText(text);
    }
    return document;
}

// A document bound from the content of the company-form element Form
// ("KftTársaságiSzerződés"); missing elements are made empty.
inline std::unique_ptr<TvkDocument> FromXml(const QString &Form, const QString &Content)
{
    return Bind(FormFile(Form, Content));
}

template <class T>
T *Form(TvkDocument &Document)
{
    return dynamic_cast<T *>(LODocumentRoot(Document)->CompanyForm());
}

} // namespace deedtest
