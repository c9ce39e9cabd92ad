// Menu items (see CMenuAction.h).

#include "shell/screens/CMenuAction.h"

#include "shell/screens/BitmapLoading.h"
#include "shell/screens/CUserException.h"

namespace shell {

// Pairs a picture with an action and passes Do and Undo on to it; a null action makes both do
// nothing, and m_ownsPicture decides whether the destructor frees the picture.
CMenuAction::CMenuAction(std::unique_ptr<CMMAction> action, const std::string& pictureFile)
    : m_ownsPicture(true), m_action(std::move(action))
{
    if (!pictureFile.empty() && !LoadDibFile(pictureFile, m_picture)) {
        // A throwing constructor never reaches the destructor, so the picture is freed here.
        FreeDib(m_picture);
        throw CUserException();
    }
    m_width = m_picture.width;
    m_height = m_picture.height;
}

CMenuAction::CMenuAction(std::unique_ptr<CMMAction> action, const DibInfo* picture) : m_action(std::move(action))
{
    if (picture)
        m_picture = *picture;
    m_width = m_picture.width;
    m_height = m_picture.height;
}

CMenuAction::~CMenuAction()
{
    if (m_ownsPicture)
        FreeDib(m_picture);
}

void CMenuAction::Do()
{
    if (m_action)
        m_action->Do();
}

void CMenuAction::Undo()
{
    if (m_action)
        m_action->Undo();
}

} // namespace shell
