#include "platform/display/picture_decoder.h"

#include <SDL.h>

#include "platform/core/console.h"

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
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(owner), std::move(encoded), most, std::move(on_picture), nullptr});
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
        if (job.owner.alive() && job.encoded) {
            if (auto bitmap = decode_picture(*job.encoded, job.most)) {
                job.picture = make_picture(std::move(*bitmap));
            }
        }
        job.encoded = {};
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
