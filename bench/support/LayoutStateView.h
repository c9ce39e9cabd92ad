// What a document tells its view, passed on to a layout state with no
// window around it: the benches that lay documents out and read the layout
// need nothing more of a view.
#pragma once

#include "view/layout/ViewLayoutState.h"

#include "document/DocumentView.h"

class LayoutStateView : public DocumentView {
public:
    explicit LayoutStateView(ViewLayoutState& state) : m_state(state) {}
    void ResetDocumentState() override { m_state.ResetDocumentState(); }
    void SetLayoutBuilt(bool built) override { m_state.SetLayoutBuilt(built); }
    std::uint16_t GetLayoutState() const override { return m_state.GetViewState(); }
    bool HasLayout() const override { return m_state.HasLayout(); }
    void AppendChangedField(const CcsiField* field, std::uint16_t repeat) override
    {
        m_state.AppendChangedField(field, repeat);
    }
    void AnswerUpdated(std::uint16_t, const CcsiField*) override {}
    void RemoveRepeat(std::uint32_t id, std::uint16_t repeat) override { m_state.RemoveRepeat(id, repeat); }
    void SerializeCyclicEditorStream(platform::Storage& root, bool loading) override
    {
        m_state.SerializeCyclicEditorStream(root, loading);
    }
    void ClearRepeatTables() override { m_state.ClearRepeatTables(); }
    void SetRepeatIndex(const CcsiSection* section, std::uint16_t index) override
    {
        m_state.SetRepeatIndex(section, index);
    }
    void AppendRepeatCount(std::uint16_t count) override { m_state.AppendRepeatCount(count); }
    void Invalidate() override {}
    void CheckSpelling() override {}
    void RunFindDialog() override {}
    void SearchAgain() override {}
    bool HasLastSearch() const override { return false; }
    int ClientWidth() const override { return 720; }

private:
    ViewLayoutState& m_state;
};
