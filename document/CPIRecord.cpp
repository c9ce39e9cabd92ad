// The person record and its stored form.
#include "document/CPIRecord.h"

void CPIRecord::Clear()
{
    m_business = 0;
    for (std::string& text : m_strings)
        text.clear();
}

void CPIRecord::Serialize(platform::Archive& archive)
{
    archive.serializeWord(m_business);
    for (std::string& text : m_strings)
        archive.serializeText(text);
}
