// One item of a bitmap menu: a picture and the action that choosing the
// item runs. The item owns its action, and its picture when it loaded the
// picture itself.
#pragma once

#include "shell/screens/CMMAction.h"
#include "shell/screens/DibInfo.h"

#include <memory>
#include <string>

namespace shell {

class CMenuAction : public CMMAction {
public:
    // Loads the named picture from the "BMP" folder (none for an empty
    // name); raises CUserException when it fails to load.
    CMenuAction(std::unique_ptr<CMMAction> action, const std::string& pictureFile);
    // A copy of a loaded picture, not owned.
    CMenuAction(std::unique_ptr<CMMAction> action, const DibInfo* picture);
    ~CMenuAction() override;

    void Do() override;
    void Undo() override;

    CMMAction* GetTarget() const { return m_action.get(); }
    const DibInfo& GetImageInfo() const { return m_picture; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    bool m_ownsPicture = false;
    std::unique_ptr<CMMAction> m_action;
    DibInfo m_picture;
    int m_width = 0;
    int m_height = 0;
};

} // namespace shell
