#include "app/HeadlessFrame.h"

#include "app/HostSystem.h"
#include "gfx/FontSource.h"
#include "gfx/PngWriter.h"
#include "saver/SaverRun.h"
#include "saver/SceneRenderer.h"
#include "util/ProgramMessage.h"

namespace tavones {

HeadlessFrame::HeadlessFrame(const HeadlessOptions& options, Settings& settings, MillisecondClock& clock,
                             HostSystem& host, std::FILE* err)
    : options_(options), host_(host), text_(OpenFontsOrNone(host.Fonts(), err, host.ProgramName())) {
    renderer_ = std::make_unique<SceneRenderer>(settings, pictures_, clock, host.LocalTime(), text_.get(),
                                                options.Preview.has_value());
}

HeadlessFrame::~HeadlessFrame() = default;

FrameRenderer& HeadlessFrame::Renderer() { return *renderer_; }

void HeadlessFrame::Start(SaverRun& run) {
    if (options_.Preview) {
        window_.SetSize(options_.Preview->Width, options_.Preview->Height);
    } else {
        window_.SetSize(options_.Width, options_.Height);
    }
    renderer_->InitRun();
    renderer_->StartDisplay(run, options_.Width, options_.Height, &window_);
}

bool HeadlessFrame::Write(const std::string& path, std::FILE* err) const {
    std::string error;
    if (host_.Png().WritePng(window_, path, &error)) return true;
    PrintProgramMessage(err, host_.ProgramName(), "cannot write the frame \"" + path + "\": " + error);
    return false;
}

}  // namespace tavones
