/*
 * Creates placeholder banners and cards as objects that outlive scenes, drawn by the Look. A new
 * banner replaces the old one, while a new card is refused as long as one is open.
 */
#include "platform/ads/screen.h"

#include "platform/engine.h"

namespace adverts {

using namespace engine;

Object& Screen::showBanner(const std::string& caption)
{
    if (banner_) {
        banner_->destroyNow();
    }
    banner_ = world().create("AdvertBanner");
    banner_->keepAcrossScenes();
    // The look makes the root a canvas, so it must run before the canvas kind is set.
    look_.banner(*banner_, caption);
    banner_->require<Canvas>().kind = Canvas::Kind::Overlay;
    return *banner_;
}

bool Screen::showCard(const std::string& caption, std::function<void()> onClosed)
{
    if (card_) {
        return false;
    }
    card_ = world().create("AdvertCard");
    card_->keepAcrossScenes();
    Button& close = look_.card(*card_, caption);
    card_->require<Canvas>().kind = Canvas::Kind::Modal;

    close.controlName = "CloseAdvert";
    close.answersBackKey = true;
    close.onClick = [card = card_, onClosed = std::move(onClosed)] {
        if (card) {  // a press and the back key may come in one frame
            card->destroyNow();
            onClosed();
        }
    };
    return true;
}

}  // namespace adverts
