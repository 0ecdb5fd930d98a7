#include "platform/display/picture_decoder.h"

#include <SDL.h>

#include <cmath>

#include "platform/core/console.h"
#include "platform/display/leaves.h"

namespace kestrane {

PictureDecoder::PictureDecoder() {
    ready_decoders();
    worker_ = std::thread([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void PictureDecoder::open(Lifetime owner, EncodedPicture encoded, PixelSize most, PictureHandler on_picture) {
    add({std::move(owner), std::move(encoded), {}, most, std::move(on_picture), nullptr});
}

void PictureDecoder::open_file(Lifetime owner, std::filesystem::path file, PixelSize most, PictureHandler on_picture) {
    add({std::move(owner), nullptr, std::move(file), most, std::move(on_picture), nullptr});
}

void PictureDecoder::show_later(Lifetime owner, EncodedPicture encoded, const Image& image, double pixels_per_point,
                                PictureHandler on_shown) {
    open(std::move(owner), std::move(encoded), drawn_size(image, pixels_per_point),
         shown_in(image, std::move(on_shown)));
}

void PictureDecoder::show_later(Lifetime owner, std::filesystem::path file, const Image& image,
                                double pixels_per_point) {
    open_file(std::move(owner), std::move(file), drawn_size(image, pixels_per_point), shown_in(image, {}));
}

PixelSize PictureDecoder::drawn_size(const Image& image, double pixels_per_point) {
    return {static_cast<int>(std::ceil(image->size.x * pixels_per_point)),
            static_cast<int>(std::ceil(image->size.y * pixels_per_point))};
}

PictureHandler PictureDecoder::shown_in(const Image& image, PictureHandler on_shown) {
    return [image, on_shown = std::move(on_shown)](const Picture& loaded) {
        if (!loaded || !image) return;
        image->picture = loaded;
        if (on_shown) on_shown(loaded);
    };
}

void PictureDecoder::add(Job job) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void PictureDecoder::poll() {
    std::vector<Job> done;
    {
        const std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    for (Job& job : done) {
        if (job.on_picture && job.owner.alive()) console::guarded([&] { job.on_picture(std::move(job.picture)); });
    }
}

void PictureDecoder::wait_until_idle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) break;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        lock.unlock();
        // A picture whose screen has gone is not worth the time.
        if (job.owner.alive() && !job.file.empty()) {
            job.encoded = std::make_shared<const std::string>(read_picture_file(job.file));
        }
        if (job.owner.alive() && job.encoded) {
            if (auto bitmap = decode_picture(*job.encoded, job.most)) {
                job.picture = make_picture(std::move(*bitmap));
            }
        }
        job.encoded = {};
        job.file.clear();
        lock.lock();
        done_.push_back(std::move(job));
        busy_ = false;
        changed_.notify_all();
    }
    // The decoder keeps its error message in the thread's own storage, which only ends with the thread when the
    // thread is the decoder's own.
    lock.unlock();
    SDL_TLSCleanup();
}

}  // namespace kestrane
