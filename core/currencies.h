#pragma once
// The two currencies, diamonds and stars. Every change of a balance goes through the scripts
// below: the balance changes and is saved at once, and a row of icons flies between the place of
// the change and the currency's counter, which keeps showing the old figure and steps it as the
// icons leave (a spend) or land (a gain). A spend the balance cannot cover is refused; a gain is
// always credited, and only the icons need a counter on screen.
#include <functional>
#include <string>

#include "engine/instance.h"

namespace lf::core {

enum class Currency { Diamonds, Stars };

// The player-record member of a currency: "diamantes" or "estrellas".
const char* balance_key(Currency currency);
// The balance as a whole number; a stored value that is not a number reads as 0, and one
// beyond a million millions as that.
long long balance(Game& game, Currency currency);

// The counter side of a top-bar figure. The interface kit's counters carry it; the scripts here
// find them by it.
class CurrencyCounter {
  public:
    virtual ~CurrencyCounter() = default;
    virtual Currency currency() const = 0;
    // Whether the bar shows it now.
    virtual bool counter_shown() const = 0;

    // The counter's user event 10: the balance, or cuanto_tenia while animating, as drawn.
    void recompute(Game& game);
    // Idle, showing the balance: at creation and at every room start.
    void reset(Game& game);

    double cuanto_tenia = 0;
    bool animating = false;
    std::string stringToShow;
};

// The first counter of a currency, or null.
Ref<Instance> currency_counter(Game& game, Currency currency);
CurrencyCounter* counter_part(const Ref<Instance>& counter);

// What the currencies ask of the interface kit: a sparkle in a tint (0xBBGGRR) at a
// screen-layer point. Empty: no sparkle.
struct CurrencyHooks {
    std::function<void(Game&, double x, double y, int tint)> sparkle;
};
CurrencyHooks& currency_hooks(Game& game);

inline constexpr int kDiamondTint = 0xFFFF00;  // aqua
inline constexpr int kStarTint = 0x00FFFF;     // yellow
inline constexpr double kFlightDepth = -1000;  // in front of the shop and the counters

// Changes the balance by amount x sign and flies as many icons as the amount from (fromX, fromY)
// to (toX, toY), one every `interval` frames (screen-layer points). Without the currency's
// counter the change is made without icons. A spend (sign -1) beyond the balance is refused:
// false, nothing changes.
bool scr_crea_diamantes(Game& game, int amount, double interval, double fromX, double fromY,
                        double toX, double toY, int sign = 1);
bool scr_crea_estrellas(Game& game, int amount, double interval, double fromX, double fromY,
                        double toX, double toY, int sign = 1);

// A gift of both currencies from the caller's position (stars first). Only amounts above 0
// are credited; with the star counter missing or hidden they are credited without icons.
void scr_estrellas_y_diamantes(Instance& self, int stars, int diamonds);

// The delayed counter refresh of a spend without icons.
class obj_descontardiamantes : public Instance {
  public:
    LF_OBJECT(obj_descontardiamantes)
    void on_alarm(int index) override;
    void on_draw() override {}

    long long cuantos = 0;
};

// Takes the absolute amount off the diamonds at once and saves them; the diamond counter shows
// the new figure three frames later. Returns the pending refresh, or null (nothing taken) when
// the diamonds do not cover the amount.
Ref<obj_descontardiamantes> scrDescontarDiamantes(Instance& self, int amount);

// [SECTION] the flight ----------------------------------------------------------------------

// One per change: launches its icons one every `tiempo` frames; when none is left it lets the
// counter go idle and ends.
class CurrencySpawner : public Instance {
  public:
    void on_alarm(int index) override;
    void on_draw() override {}
    virtual Currency currency() const = 0;

    int cant = 0;
    double tiempo = 15;
    double xx = 0, yy = 0;
    int sumar = 1;
    Ref<Instance> counter;  // the one it marked animating

  protected:
    virtual void launch() = 0;
};

// An icon in flight: towards half the target's x and two thirds of the way down, then onto the
// target, where a gain counts up; a spend counts down as the icon sets off.
class CurrencyIcon : public Instance {
  public:
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    virtual Currency currency() const = 0;

    double donde_x = 0, donde_y = 0;
    int sumar = 1;
    int curva = 0;

  protected:
    virtual const char* sprite_name() const = 0;

  private:
    void step_counter(const Ref<Instance>& counter, int by);
};

class obj_diamantes_voladores : public CurrencyIcon {
  public:
    LF_OBJECT(obj_diamantes_voladores)
    Currency currency() const override { return Currency::Diamonds; }

  protected:
    const char* sprite_name() const override { return "spr_diamante"; }
};

class obj_estrellitas_voladoras : public CurrencyIcon {
  public:
    LF_OBJECT(obj_estrellitas_voladoras)
    Currency currency() const override { return Currency::Stars; }

  protected:
    const char* sprite_name() const override { return "spr_estrellita"; }
};

class obj_crea_diamantes : public CurrencySpawner {
  public:
    LF_OBJECT(obj_crea_diamantes)
    static constexpr Currency kCurrency = Currency::Diamonds;
    Currency currency() const override { return kCurrency; }

  protected:
    void launch() override;
};

class obj_crea_estrellas : public CurrencySpawner {
  public:
    LF_OBJECT(obj_crea_estrellas)
    static constexpr Currency kCurrency = Currency::Stars;
    Currency currency() const override { return kCurrency; }

  protected:
    void launch() override;
};

}  // namespace lf::core
