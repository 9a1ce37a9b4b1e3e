#pragma once

#include <span>

#include "gui/inputs/YEdit.h"
#include "gui/lists/YMenu.h"

namespace ondrima {

/// An edit with a menu of ready-made texts, which its button and the Up and Down keys open. A choice is taken as by
/// SetText, and so posts nothing.
class YComboEdit : public YEdit {
public:
    YComboEdit(YControl* parent, const YString& id);
    ~YComboEdit() override;

    /// While the menu is hidden.
    void SetItems(std::span<const YString> texts);
    /// At the pointer.
    void ShowMenu();

    /// Also reads <items><item text="..."/></items>.
    void LoadXml(const YXmlItem& element) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool ProcessEvent(YSystemEvent& event) override;

private:
    void CreateMenuButton();
    void OnItemChosen();

    YMenu menu;
};

}  // namespace ondrima
