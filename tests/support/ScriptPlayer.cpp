/*
 * Plays an input script on the harness by putting a scripted player in the engine's input slot for
 * the length of the run. The player is built over the harness's own input, wrapped so that the
 * acceleration comes from a simulated phone, and the player and the wrapper share that one phone.
 */
#include "ScriptPlayer.h"

#include "app/InputScript.h"
#include "app/ScriptedInput.h"
#include "platform/sdl/SimulatedPhone.h"

namespace harness {

namespace {

/// The harness's input with the desktop's simulated phone in the hand, as the program has it
/// on a machine without an accelerometer: the script's keys move the phone.
class PhoneInHand : public platform::InputSource {
  public:
    PhoneInHand(platform::InputSource& input, platform::sdl::SimulatedPhone& phone)
        : input_(input), phone_(phone) {}
    void Poll(platform::InputFrame& frame) override {
        input_.Poll(frame);
        // Replaces whatever acceleration the wrapped input filled in, so the order of these two
        // steps matters. Each poll moves the phone on by one frame's time.
        frame.acceleration = phone_.Step(static_cast<float>(GameHarness::kFrame));
    }

  private:
    platform::InputSource& input_;
    platform::sdl::SimulatedPhone& phone_;
};

} // namespace

std::vector<std::string> PlayScript(GameHarness& h, std::string_view text,
                                    const std::function<void()>& eachFrame, double maxSeconds) {
    Wobblewit::App::InputScript script = Wobblewit::App::ParseInputScript(text);
    std::vector<std::string> problems = script.errors;
    // A script with an unreadable line plays no frame at all.
    if (!problems.empty()) return problems;

    platform::sdl::SimulatedPhone phone;
    PhoneInHand hand(h.platform().input, phone);
    Wobblewit::App::ScriptedInput player(hand, phone, std::move(script),
                                         [&problems](const std::string& line) {
                                             // Other lines the player reports are dropped; they
                                             // are not failures.
                                             if (line.find("step skipped") != std::string::npos)
                                                 problems.push_back(line);
                                         });
    platform::InputSource* before = h.engine().platform().input;
    h.engine().platform().input = &player;
    for (double t = 0; !player.finished() && t < maxSeconds; t += GameHarness::kFrame) {
        h.Frames(1);
        if (eachFrame) eachFrame();
    }
    // The player is a local, so the engine must have its old input back before this function
    // returns.
    h.engine().platform().input = before;
    if (!player.finished())
        problems.push_back("the script was still running after " + std::to_string(maxSeconds) +
                           " s of play");
    return problems;
}

} // namespace harness
