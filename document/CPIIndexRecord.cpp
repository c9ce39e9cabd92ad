// The index entry of the address store.
#include "document/CPIIndexRecord.h"

#include "platform/archive/Archive.h"

// Stores an entry in a fixed order and cuts its plain name from the list name.
HOMELEX_IMPLEMENT_PERSISTENT(CPIIndexRecord, "CPIIndexRecord", 1)

std::string CPIIndexRecord::GetPlainName() const
{
    if (m_nameLength == WholeName)
        return m_listName;
    // List name "Ann 5 Elm" with length 3 gives "Ann".
    return m_listName.substr(0, m_nameLength);
}

void CPIIndexRecord::serialize(platform::Archive& archive)
{
    archive.serializeText(m_listName);
    archive.serializeWord(m_nameLength);
    archive.serializeWord(m_personNumber);
}
