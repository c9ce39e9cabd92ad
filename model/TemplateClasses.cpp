// The registry entries of the template model's persistent classes.
#include "model/TemplateClasses.h"

#include "model/CAtoken.h"
#include "model/CExternalMethod.h"
#include "model/CIVQTemplate.h"
#include "model/CMeasurement.h"
#include "model/CTab.h"
#include "model/CTabList.h"
#include "model/CTstorage.h"
#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiFields.h"
#include "model/CcsiFragment.h"
#include "model/CcsiIVQTemplates.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiPiEntryField.h"
#include "model/CcsiPickLists.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"
#include "model/CcsiString.h"

#include "platform/archive/ClassRegistry.h"
#include "platform/archive/StringList.h"

// Hands the class record of each persistent template class to the archive's class registry, in one
// pass on the first call; later calls do nothing. It has to run before an archive holding these
// classes is loaded, because objects are made by looking up their stored names.
void RegisterTemplateClasses()
{
    // The initializer of a function-level static runs once, even when several threads make the
    // first call together. If it throws, the static stays uninitialized and the next call goes
    // through the whole list again.
    static const bool registered = [] {
        // A new persistent class of the model needs its own line here; listing a base such as
        // CcsiFragment does not enter the classes derived from it.
        const platform::PersistentClass* classes[] = {
            &CcsiDocInfo::persistentClass,
            &CcsiScreens::persistentClass,
            &CcsiFields::persistentClass,
            &CcsiSection::persistentClass,
            &CcsiParagraph::persistentClass,
            &CcsiFragment::persistentClass,
            &CcsiTextFragment::persistentClass,
            &CcsiTabFragment::persistentClass,
            &CcsiEntryFragment::persistentClass,
            &CcsiOleFragment::persistentClass,
            &CcsiParaStyle::persistentClass,
            &CcsiCharStyle::persistentClass,
            &CcsiString::persistentClass,
            &CcsiField::persistentClass,
            &CcsiEntryField::persistentClass,
            &CcsiControlField::persistentClass,
            &CcsiPiEntryField::persistentClass,
            &CcsiFieldToken::persistentClass,
            &CcsiIVQTemplates::persistentClass,
            &CcsiPickLists::persistentClass,
            &CIVQTemplate::persistentClass,
            &CAtoken::persistentClass,
            &CIvqToken::persistentClass,
            &CMeasurement::persistentClass,
            &CTab::persistentClass,
            &CTabList::persistentClass,
            &CTleaf::persistentClass,
            &CTnode::persistentClass,
            &CStorageItem::persistentClass,
            &CTstorage::persistentClass,
            &CExternalMethod::persistentClass,
            &platform::StringList::persistentClass,
        };
        // The array lasts only for this pass, but its pointers lead to static class members, which
        // outlive it.
        for (const platform::PersistentClass* record : classes)
            platform::ClassRegistry::add(record);
        // The value carries no result; it only gives the static something to be initialized with.
        return true;
    }();
    (void)registered;
}
