/*
 * Changes the two balances and plays the flight of icons that explains each change. scr_crea saves
 * the new balance at once, but first marks the counter as animating with the old figure; a spawner
 * then launches one icon per alarm, and each icon steps the counter's figure by one. The stored
 * balance is thus the truth throughout, and the flight is display only: losing a counter or an
 * icon costs no currency. Refreshes without icons go through recompute, which picks between the
 * two figures.
 */
#include "core/currencies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/core_globals.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/sound.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "core/utils.h"
#include "engine/game.h"

namespace lf::core {

namespace {

constexpr int kFlightAlarm = 0;
constexpr double kFirstLaunchFrames = 1.5;
constexpr double kStageFrames = 15;
constexpr double kDeductionFrames = 3;
constexpr double kGiftInterval = 10;
// A stored balance is read within this, so that no change can overflow.
constexpr double kMaxBalance = 1e12;

void set_balance(Game& game, Currency currency, long long value) {
    setUserValue(game, balance_key(currency), Value(value));
}

int tint_of(Currency currency) {
    return currency == Currency::Diamonds ? kDiamondTint : kStarTint;
}

void sparkle(Game& game, Currency currency, double x, double y) {
    // Calling an empty std::function throws, so an unset hook is tested first.
    if (auto& hook = currency_hooks(game).sparkle) hook(game, x, y, tint_of(currency));
}

void recompute(Game& game, const Ref<Instance>& counter) {
    if (CurrencyCounter* c = counter_part(counter)) c->recompute(game);
}

// Shared body of both currencies. An amount of 0 succeeds without doing anything and a negative
// one fails; direction comes from sign alone. Spending 20 from 50 stores 30 at once, while the
// counter starts at 50 and drops by one as each of 20 icons sets off.
template <class Spawner>
bool scr_crea(Game& game, int amount, double interval, double fromX, double fromY, double toX,
              double toY, int sign) {
    const Currency currency = Spawner::kCurrency;
    if (amount <= 0) return amount == 0;
    const long long before = balance(game, currency);
    const long long after = before + static_cast<long long>(amount) * sign;
    // Only a spend can be refused: 8 from 5 would leave -3. A gain passes even if the stored
    // balance is below zero.
    if (sign < 0 && after < 0) {
        print(game, 2, "Gasto rechazado: no alcanza", balance_key(currency), before, amount);
        return false;
    }
    const Ref<Instance> counter = currency_counter(game, currency);
    Ref<Spawner> spawner;
    if (counter) {
        spawner = game.world().create<Spawner>(fromX, fromY, kFlightDepth, [&](Spawner& s) {
            s.cant = amount;
            s.tiempo = std::max(1.0, interval);  // an alarm set at -1 would never fire
            s.xx = toX;
            s.yy = toY;
            s.sumar = sign;
            s.counter = counter;
        });
        sparkle(game, currency, fromX, fromY);
        CurrencyCounter* c = counter_part(counter);
        // Set before the save, so that a recompute from here on shows the old figure and not the
        // balance that already holds the whole change.
        c->cuanto_tenia = static_cast<double>(before);
        c->animating = true;
    }
    set_balance(game, currency, after);
    if (spawner) spawner->alarm[kFlightAlarm] = kFirstLaunchFrames;
    return true;
}

}  // namespace

const char* balance_key(Currency currency) {
    return currency == Currency::Diamonds ? "diamantes" : "estrellas";
}

long long balance(Game& game, Currency currency) {
    const double stored = number_or_zero(getUserValue(game, balance_key(currency), 0));
    // Clamped before rounding, because llround has no defined result for a double outside the
    // range of long long. Whole numbers up to the limit are exact in a double.
    return std::llround(std::clamp(stored, -kMaxBalance, kMaxBalance));
}

CurrencyHooks& currency_hooks(Game& game) {
    return game.state<CurrencyHooks>();
}

// [SECTION] counters -------------------------------------------------------------------------

void CurrencyCounter::recompute(Game& game) {
    const double value = animating ? cuanto_tenia : static_cast<double>(balance(game, currency()));
    stringToShow = scr_crea_ceros(std::llround(value), 3);
}

// Drops a count in progress without loss, as the stored balance already includes the full change.
void CurrencyCounter::reset(Game& game) {
    animating = false;
    cuanto_tenia = static_cast<double>(balance(game, currency()));
    recompute(game);
}

// Searches the live instances at each call, so a counter made or removed since the last one is
// taken into account.
Ref<Instance> currency_counter(Game& game, Currency currency) {
    for (const Ref<CurrencyCounter>& c : game.world().every<CurrencyCounter>())
        if (c->currency() == currency) return c.as<Instance>();
    return {};
}

CurrencyCounter* counter_part(const Ref<Instance>& counter) {
    return counter.as<CurrencyCounter>().get();
}

// [SECTION] the scripts ---------------------------------------------------------------------

bool scr_crea_diamantes(Game& game, int amount, double interval, double fromX, double fromY,
                        double toX, double toY, int sign) {
    return scr_crea<obj_crea_diamantes>(game, amount, interval, fromX, fromY, toX, toY, sign);
}

bool scr_crea_estrellas(Game& game, int amount, double interval, double fromX, double fromY,
                        double toX, double toY, int sign) {
    return scr_crea<obj_crea_estrellas>(game, amount, interval, fromX, fromY, toX, toY, sign);
}

void scr_estrellas_y_diamantes(Instance& self, int stars, int diamonds) {
    Game& game = self.game();
    print(game, 1, "Recompensa de estrellas y diamantes:", stars, diamonds);
    play_effect(game, "sound_caja_registradora");
    const Ref<Instance> star_counter = currency_counter(game, Currency::Stars);
    CurrencyCounter* shown = counter_part(star_counter);
    // The star counter decides for both currencies: while it is missing or hidden, diamonds are
    // credited without icons too.
    if (shown && shown->counter_shown()) {
        if (stars > 0)
            scr_crea_estrellas(game, stars, kGiftInterval, self.x, self.y, star_counter->x,
                               star_counter->y);
        const Ref<Instance> diamond_counter = currency_counter(game, Currency::Diamonds);
        // With no diamond counter the star counter's place stands in, which keeps the reference
        // valid; scr_crea then finds no counter and credits the diamonds without a flight.
        const Instance& target = diamond_counter ? *diamond_counter : *star_counter;
        if (diamonds > 0)
            scr_crea_diamantes(game, diamonds, kGiftInterval, self.x, self.y, target.x, target.y);
        return;
    }
    // Nothing is recomputed here, so a hidden counter keeps its old text until its next recompute
    // or reset.
    if (stars > 0) set_balance(game, Currency::Stars, balance(game, Currency::Stars) + stars);
    if (diamonds > 0)
        set_balance(game, Currency::Diamonds, balance(game, Currency::Diamonds) + diamonds);
    print(game, 1, "Se triggereo la recompensa sin obj_interfaz");
}

Ref<obj_descontardiamantes> scrDescontarDiamantes(Instance& self, int amount) {
    Game& game = self.game();
    // The sign is ignored: 30 and -30 both take 30. Widening before llabs matters, since the
    // lowest int has no positive counterpart in an int.
    const long long take = std::llabs(static_cast<long long>(amount));
    const long long before = balance(game, Currency::Diamonds);
    if (take > before) {
        print(game, 2, "Descuento rechazado: no alcanzan los diamantes", before, take);
        return {};
    }
    set_balance(game, Currency::Diamonds, before - take);
    auto pending = game.world().create<obj_descontardiamantes>(
        self.x, self.y, 0, [take](obj_descontardiamantes& d) { d.cuantos = take; });
    pending->alarm[0] = kDeductionFrames;
    return pending;
}

void obj_descontardiamantes::on_alarm(int index) {
    if (index != 0) return;
    // The counter is looked up now and not when the spend was made. If it is animating, recompute
    // keeps showing the flight's figure.
    recompute(game(), currency_counter(game(), Currency::Diamonds));
    destroy();
}

// [SECTION] the flight ----------------------------------------------------------------------

void CurrencySpawner::on_alarm(int index) {
    if (index != kFlightAlarm) return;
    // With cant 3 and tiempo 10, three alarms launch an icon each and a fourth, ten frames after
    // the last launch, ends the spawner. It does not wait for landings: once the counter is idle,
    // steps from icons still flying redraw the stored balance, which already includes them.
    if (cant > 0) {
        --cant;
        alarm[kFlightAlarm] = tiempo;
        play_effect(game(), "sound_wosh2");
        launch();
        return;
    }
    if (CurrencyCounter* c = counter_part(counter)) c->animating = false;
    destroy();
}

template <class Icon>
void launch_icon(CurrencySpawner& spawner) {
    auto icon = spawner.world().create<Icon>(spawner.x, spawner.y, spawner.depth, [&](Icon& i) {
        i.donde_x = spawner.xx;
        i.donde_y = spawner.yy;
        i.sumar = spawner.sumar;
    });
    // The first stage waits a frame, by which time the target and sign are set.
    if (icon) icon->alarm[kFlightAlarm] = 1;
}

void obj_crea_diamantes::launch() {
    launch_icon<obj_diamantes_voladores>(*this);
}

void obj_crea_estrellas::launch() {
    launch_icon<obj_estrellitas_voladoras>(*this);
}

void CurrencyIcon::on_create() {
    if (auto spr = game().sprites().find(sprite_name())) sprite_index = *spr;
    image_speed = 0;
}

// Runs three stages counted by curva: set off, head for the target, land. With the first alarm at
// 1 and 15 frames between stages, an icon lands about 31 frames after its launch.
void CurrencyIcon::on_alarm(int index) {
    if (index != kFlightAlarm) return;
    const Ref<Instance> counter = currency_counter(game(), currency());
    if (curva == 0) {
        create_animation(*this, 0.15, {"x", undefined, donde_x / 2});
        // From y 300 to a target at 60 this gives 60 + 240 / 3 = 140. The x above is half the
        // target's whatever the starting x.
        create_animation(*this, 0.25, {"y", undefined, donde_y + (y - donde_y) / 3});
        if (sumar != 1) step_counter(counter, -1);
    } else if (curva == 1) {
        create_animation(*this, 0.25, {"x", undefined, donde_x, "y", undefined, donde_y});
    } else {
        play_effect(game(), "sound_estrella");
        sparkle(game(), currency(), x - 3, y);
        sparkle(game(), currency(), x - 3, y);
        if (sumar == 1) step_counter(counter, 1);
        destroy();
        // Leaves before the alarm is set again, so a landed icon gets no fourth stage.
        return;
    }
    ++curva;
    alarm[kFlightAlarm] = kStageFrames;
}

// Moves only the displayed figure, never the balance. Without a counter the icon flies on
// uncounted.
void CurrencyIcon::step_counter(const Ref<Instance>& counter, int by) {
    CurrencyCounter* c = counter_part(counter);
    if (!c) return;
    c->cuanto_tenia += by;
    c->recompute(game());
}

// Drawn in the GUI event, with on_draw left empty, because the icon's position is in screen-layer
// points.
void CurrencyIcon::on_draw_gui() {
    game().draw_self(*this);
}

}  // namespace lf::core
