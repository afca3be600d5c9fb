/*
 * Writes a scene out as one JSON text, built by appending to a single string. DumpScene opens the
 * object list, DumpObject walks each root's tree and adds a record per object, and DumpAds adds
 * the last list before the document is closed. Separators are chosen from the string's last
 * character, so the pieces must be appended in this order. WriteSceneDump has the whole text in
 * memory before it asks for the file to be written.
 */
#include "SceneDump.h"

#include "ScreenPoints.h"
#include "engine/Engine.h"
#include "engine/ui/Graphic.h"
#include "platform/sdl/WholeFile.h"

#include <cmath>
#include <cstdio>

namespace Wobblewit::App {

namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    // Read as unsigned so that UTF-8 bytes from 0x80 up are copied unchanged; as negative chars
    // they would pass the control character test below.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// JSON has no infinity and no NaN: a position gone that far says "null".
std::string Number(float v) {
    if (!std::isfinite(v)) return "null";
    char buf[64]; // the largest float has 39 digits before its point
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

std::string RectOf(base::Rect r) {
    return "[" + Number(r.x) + "," + Number(r.y) + "," + Number(r.width) + "," + Number(r.height) +
           "]";
}

std::string ColourOf(base::Color c) {
    return "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + "]";
}

void DumpObject(const engine::GameObject& o, std::string& out) {
    const base::Rect r = ScreenRectOf(o);
    const base::Vec3 s = o.transform().localScale;
    // The first object follows the list's '[' and takes no comma; each later one follows the '}'
    // of the record before it. The string must therefore already hold the opening bracket.
    out += out.back() == '[' ? "\n" : ",\n";
    out += "  {\"path\": " + Quoted(o.Path()) + ", \"name\": " + Quoted(o.name()) +
           ", \"active\": " + (o.activeInHierarchy() ? "true" : "false") +
           ", \"activeSelf\": " + (o.activeSelf() ? "true" : "false") + ", \"rect\": " + RectOf(r) +
           ", \"scale\": [" + Number(s.x) + "," + Number(s.y) + "]";
    if (auto* text = o.GetComponent<engine::Text>())
        out += ", \"text\": " + Quoted(text->text) + ", \"font\": " + Quoted(text->font.key);
    if (auto* graphic = o.GetComponent<engine::Graphic>()) {
        out += ", \"color\": " + ColourOf(graphic->color);
        // Where the masks above let a shown graphic appear, as it was last drawn.
        if (graphic->clipRect && o.activeInHierarchy())
            out += ", \"clip\": " + RectOf(*graphic->clipRect);
    }
    if (auto* image = o.GetComponent<engine::Image>())
        out += ", \"sprite\": " + Quoted(image->sprite.key);
    out += "}";
    // The parent's record is closed by now, so children become further entries of the same flat
    // list, not nested ones; their paths show whose they are.
    for (const auto& child : o.children())
        DumpObject(*child, out);
}

} // namespace

// The network paints its adverts outside the scene; they are listed after its objects.
void DumpAds(const engine::Scene& scene, std::string& out) {
    engine::Engine& engine = scene.engine();
    const platform::AdNetwork* ads = engine.platform().ads;
    // Without an ad network the list is written empty, so a reader finds the key either way.
    const std::vector<platform::AdOnScreen> shown =
        ads ? ads->OnScreen(engine.input().screenSize) : std::vector<platform::AdOnScreen>{};
    out += ", \"ads\": [";
    for (const platform::AdOnScreen& ad : shown)
        out += (out.back() == '[' ? "\n" : ",\n") + std::string("  {\"placement\": ") +
               Quoted(ad.placement) + ", \"rect\": " + RectOf(ad.rect) + "}";
    out += "\n]";
}

std::string DumpScene(const engine::Scene& scene) {
    std::string out = "{\"scene\": " + Quoted(scene.name()) + ", \"objects\": [";
    for (const auto& root : scene.root().children())
        DumpObject(*root, out);
    out += "\n]";
    DumpAds(scene, out);
    return out + "}\n";
}

bool WriteSceneDump(const engine::Scene& scene, const std::string& path, std::string& why) {
    const std::string dump = DumpScene(scene);
    return platform::sdl::WriteWholeFile(
        path,
        [&dump](std::FILE* file) {
            // A short write returns false, so a partly written dump is not taken for a whole one.
            return std::fwrite(dump.data(), 1, dump.size(), file) == dump.size();
        },
        why);
}

} // namespace Wobblewit::App
