#include "LevelSuaraBisik.h"

#include "LevelRegistry.h"
#include "PlayOnEnable.h"
#include "TextAnswer.h"
#include "engine/Engine.h"
#include "game/content/Sounds.h"
#include "game/progression/Persistence.h"
#include "game/scenes/LevelFactory.h"

namespace Wobblewit {

namespace {
constexpr const char* kAnswer = "wik wik";
}

// The game's sound drowns the whisper out: the whisper is muted exactly while it is on.
void LevelSuaraBisik::OnEnable() {
    source = GetComponent<engine::AudioSource>();
    if (!source)
        engine::Debug::Log("LevelSuaraBisik: " + gameObject().Path() + " has no whisper channel");
    Bind(Persistence::soundState.Subscribe([this](const bool& soundOn) {
        if (source) source->SetMute(soundOn);
    }));
    TakeAnswer(answerTxt, enterBtn, "enterBtn", kAnswer);
}

namespace {

void BuildSuaraBisik(engine::GameObject& level) {
    // the whisper, looping from the moment the level comes on; the level only mutes it
    {
        auto& whisper = level.AddComponent<engine::AudioSource>();
        whisper.clip = Sounds::Whisper();
        whisper.loop = true;
    }
    auto& bisik = level.AddComponent<LevelSuaraBisik>();
    level.AddComponent<PlayOnEnable>();

    engine::GameObject& area = LevelUi::PlayArea(level);
    LevelUi::Question(area, "sst... ada yang bisik-bisik,\ntapi di sini berisik banget.\n"
                            "dia bilang apa?");
    const TextAnswer::Screen screen = TextAnswer::Build(area, "ketik bisikannya");
    bisik.answerTxt = screen.field;
    bisik.enterBtn = screen.accept;

    // the whisperer and the ear it whispers into
    LevelUi::PictureRow(*screen.pictures, {"🤫", "💬", "👂"}, 0, 230);
}

} // namespace

REGISTER_LEVEL("Suara Bisik", BuildSuaraBisik);

} // namespace Wobblewit
