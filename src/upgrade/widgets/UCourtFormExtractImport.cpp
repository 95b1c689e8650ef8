/*
 * Registers an import object that forwards conversion to a free function and runs the selection
 * dialog modally to confirm it.
 */
#include "UCourtFormExtractImport.h"

#include "UFrmConvertGUI.h"

#include "courtform/editor/UCourtFormImport.h"
#include "platform/widgets/ModalRunner.h"
#include "upgrade/ExtractConversion.h"

namespace {

class TWindowExtractImport : public ICourtFormImport
{
public:
    bool ConvertExtractToChangeRequest(vk::xml::Document &Extract, vk::xml::Document &Target) override
    {
        // The leading :: is needed, since the bare name would find this method and recurse without
        // end.
        return ::ConvertExtractToChangeRequest(Extract, Target);
    }

    bool ConfirmConversion(vk::xml::Node Request, QWidget *Parent) override
    {
        TFrmConvertGUI dialog(Parent, Request);
        return vk::runModal(dialog) == QDialog::Accepted;
    }
};

} // namespace

void InstallCourtFormExtractImport()
{
    SetCourtFormImport(std::make_shared<TWindowExtractImport>());
}
