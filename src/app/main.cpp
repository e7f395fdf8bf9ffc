#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/desktop/ErrorBox.h"
#include "engine/desktop/Window.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetDatabase.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <random>

namespace throng {
namespace {

constexpr const char* Title = "Throng";
constexpr const char* EndTitle = "Throng cannot go on";
constexpr const char* DamageAdvice = "A file of the game is damaged. Installing the game again mends it.";

void Play(const LaunchOptions& options) {
    // A save folder in use by another game ends the start before a window opens.
    const auto device = std::make_shared<DesktopDevice>(
        options.SaveFolder.empty() ? options.SceneSaveFolder(DesktopDevice::DefaultSaveFolder(Title))
                                   : options.SaveFolder);
    Window window(
        {.Title = Title, .Size = options.Size.value_or(ScreenInfo().PixelSize), .ShrinksToFit = !options.Size});
    device->SetDebug(options.IsDebug);
    device->FitScreenTo(window.PixelSize());

    const std::unique_ptr<Engine> engine = MakeGameEngine(device, std::random_device()());
    if (const Ref<Texture> icon = Assets().Load<Texture>("Pictures/AppIcon"))
        window.SetIcon(icon->Rasterize());
    EngineState<AudioOutput>().Open();
    StartScene(options.Scene);
    DesktopLoop(*engine, window, *device).Run();
}

}  // namespace
}  // namespace throng

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in declaring the options throws.
int main(int argc, char** argv) {
    // A write to a pipe or socket whose reader has gone, standard error piped into a pager that was closed, say, fails
    // with an error that the writer handles, instead of ending the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    throng::LaunchOptions options;
    CLI::App parser("Throng: steer a crowd through gates and traps. Drag with the mouse.", "throng");
    options.AddTo(parser);
    CLI11_PARSE(parser, argc, argv);

    try {
        throng::Play(options);
        return EXIT_SUCCESS;
    } catch (const throng::WindowClosedAtOpening&) {
        return EXIT_SUCCESS;
    } catch (const throng::DamagedFileError& damage) {
        // Its fault is on stderr already, said where it was found.
        throng::Log::Error("{}", throng::DamageAdvice);
        throng::ShowErrorBox(throng::EndTitle, fmt::format("{}\n\n{}", damage.what(), throng::DamageAdvice));
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        throng::Log::Error("{}", error.what());
        // A game started from a desktop has no terminal to show the log in.
        throng::ShowErrorBox(throng::EndTitle, error.what());
        return EXIT_FAILURE;
    }
}
