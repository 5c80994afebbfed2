#pragma once
// The link panels: a header, an optional second line and a button label over the panel's art.
// A tap asks first (a yes/no message box); its OK fires the panel's alarm 0, which opens the
// page of the panel's setting. Cancel does nothing.
#include <string>

#include "ui/button.h"

namespace lf::ui {

class LinkPanel : public obj_parent_botones {
  public:
    void on_create() override;
    void on_click() override;
    void on_alarm(int index) override;
    void on_draw() override;

  protected:
    struct Texts {
        const char* sprite;
        const char* header;
        const char* second;  // null: none
        const char* label;
        const char* confirm;
        const char* page_setting;
    };
    virtual Texts texts() const = 0;

  private:
    std::string header_, second_;
};

// The game family's social-media page.
class obj_instagram : public LinkPanel {
  public:
    LF_OBJECT(obj_instagram)

  protected:
    Texts texts() const override;
};

// The maker's developer page on the store.
class obj_CZS : public LinkPanel {
  public:
    LF_OBJECT(obj_CZS)

  protected:
    Texts texts() const override;
};

// The invite to the players' chat group.
class obj_whatsapp : public LinkPanel {
  public:
    LF_OBJECT(obj_whatsapp)

  protected:
    Texts texts() const override;
};

}  // namespace lf::ui
