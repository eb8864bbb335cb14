// The filter graph over FFmpeg: one file, one video stream handed to the renderer in the graph as packed
// bottom-up 24-bit RGB, one sound stream written to the movie audio output, and a streaming thread that
// demuxes, decodes and presents each picture at its time.
//
// Time. All times are microseconds from the start of the movie (the container's first timestamp). The
// clock is the sound's: the time of the first sample written since the last start or seek, plus the
// frames the output has played. Before any sound is written, after the sound has ended, and for a movie
// without sound, the clock runs on the program's clock from where it stood. It never goes back.
//
// Threads. The streaming thread owns the demuxer, the decoders and the clock while it runs; Run, Pause,
// Stop and SetPositions stop it (it notices within one wait of at most 10 ms) before they touch them.
// The event queue and the sound output have locks of their own; the renderer's DoRenderSample takes the
// renderer's own lock.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/dshow/DirectShow.h"
#include "platform/dshow/GraphInternal.h"
#include "platform/dshow/MovieAudio.h"

namespace plat::dshow {
namespace {

constexpr int kMaxDimension = 8192;
constexpr size_t kVideoAhead = 3;     // decoded pictures kept ready
constexpr size_t kVideoQueueCap = 48;  // hard limit while the sound needs data further ahead
constexpr int64_t kMaxWaitUs = 10000;
constexpr int64_t kLateSoundUs = 40000;  // sound later than this after a dry span is skipped
constexpr int64_t kMaxLeadUs = 10000000;  // silence before a sound that starts after the first picture

// --- the file, read through the program's path translator

struct FileSource {
  FILE* file = nullptr;
  ~FileSource() {
    if (file) std::fclose(file);
  }
};

int ReadFile(void* opaque, uint8_t* buffer, int size) {
  FILE* file = static_cast<FileSource*>(opaque)->file;
  size_t n = std::fread(buffer, 1, static_cast<size_t>(size), file);
  if (n == 0) return AVERROR_EOF;
  return static_cast<int>(n);
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
  FILE* file = static_cast<FileSource*>(opaque)->file;
  whence &= ~AVSEEK_FORCE;
  if (whence == AVSEEK_SIZE) {
    off_t here = ftello(file);
    if (fseeko(file, 0, SEEK_END) != 0) return -1;
    off_t size = ftello(file);
    fseeko(file, here, SEEK_SET);
    return size;
  }
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  if (fseeko(file, static_cast<off_t>(offset), whence) != 0) return -1;
  return ftello(file);
}

// --- one picture

class MediaSample final : public IMediaSample, RefCounted {
 public:
  explicit MediaSample(size_t size) : bytes_(size) {}
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown) return E_NOINTERFACE;
    *object = static_cast<IMediaSample*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return AddRefImpl(); }
  ULONG Release() override { return ReleaseImpl(); }
  HRESULT GetPointer(BYTE** buffer) override {
    if (!buffer) return E_POINTER;
    *buffer = bytes_.data();
    return S_OK;
  }
  LONG GetSize() override { return static_cast<LONG>(bytes_.size()); }
  LONG GetActualDataLength() override { return static_cast<LONG>(bytes_.size()); }
  HRESULT GetTime(REFERENCE_TIME* start, REFERENCE_TIME* end) override {
    if (!start || !end) return E_POINTER;
    *start = start_;
    *end = end_;
    return S_OK;
  }
  BYTE* Data() { return bytes_.data(); }
  void SetTime(REFERENCE_TIME start, REFERENCE_TIME end) {
    start_ = start;
    end_ = end;
  }

 private:
  std::vector<BYTE> bytes_;
  REFERENCE_TIME start_ = 0, end_ = 0;
};

struct SampleRef {
  MediaSample* sample = nullptr;
  SampleRef() = default;
  explicit SampleRef(MediaSample* s) : sample(s) {}
  SampleRef(SampleRef&& o) noexcept : sample(o.sample) { o.sample = nullptr; }
  SampleRef& operator=(SampleRef&& o) noexcept {
    if (this != &o) {
      if (sample) sample->Release();
      sample = o.sample;
      o.sample = nullptr;
    }
    return *this;
  }
  ~SampleRef() {
    if (sample) sample->Release();
  }
};

struct Picture {
  SampleRef sample;
  int64_t ptsUs = 0;
  int64_t durationUs = 0;
};

struct Event {
  LONG code;
  LONG_PTR param1, param2;
};

class FilterGraph final : public IGraphBuilder,
                          public IMediaControl,
                          public IMediaEventEx,
                          public IMediaSeeking,
                          public IBasicAudio,
                          RefCounted {
 public:
  FilterGraph() = default;
  ~FilterGraph() override {
    StopThread();
    CloseMovie();
    for (CBaseVideoRenderer* renderer : renderers_) {
      renderer->SetConnected(false);
      renderer->Release();
    }
  }

  // --- IUnknown
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IGraphBuilder) *object = static_cast<IGraphBuilder*>(this);
    else if (iid == IID_IMediaControl) *object = static_cast<IMediaControl*>(this);
    else if (iid == IID_IMediaEventEx) *object = static_cast<IMediaEventEx*>(this);
    else if (iid == IID_IMediaSeeking) *object = static_cast<IMediaSeeking*>(this);
    else if (iid == IID_IBasicAudio) *object = static_cast<IBasicAudio*>(this);
    else return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return AddRefImpl(); }
  ULONG Release() override { return ReleaseImpl(); }

  // --- IGraphBuilder
  HRESULT AddFilter(IBaseFilter* filter, const char16_t* name) override {
    if (!filter) return E_POINTER;
    auto* renderer = dynamic_cast<CBaseVideoRenderer*>(filter);
    if (!renderer) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(controlLock_);
    std::string utf8 = WideToUtf8(name);
    for (size_t i = 0; i < renderers_.size(); ++i) {
      if (renderers_[i] == renderer) return E_INVALIDARG;
      if (!utf8.empty() && names_[i] == utf8) return VFW_E_DUPLICATE_NAME;
    }
    renderer->AddRef();
    renderers_.push_back(renderer);
    names_.push_back(utf8);
    return S_OK;
  }

  HRESULT RenderFile(const char16_t* file, const char16_t*) override {
    if (!file) return E_POINTER;
    std::lock_guard<std::mutex> lock(controlLock_);
    if (format_ || state_ != State_Stopped) return VFW_E_WRONG_STATE;
    HRESULT hr = OpenMovie(Utf8ToSjis(WideToUtf8(file)));
    if (FAILED(hr)) CloseMovie();
    return hr;
  }

  // --- IMediaControl
  HRESULT Run() override {
    std::lock_guard<std::mutex> lock(controlLock_);
    if (state_ == State_Running) return S_OK;
    state_ = State_Running;
    if (!videoRendered_ && !audioRendered_) {
      // Nothing is connected: the renderers have nothing to wait for.
      QueueEvent(EC_COMPLETE, 0, 0);
      return S_OK;
    }
    StartThread();
    return S_OK;
  }

  HRESULT Pause() override {
    std::lock_guard<std::mutex> lock(controlLock_);
    StopThread();
    state_ = State_Paused;
    return S_OK;
  }

  HRESULT Stop() override {
    std::lock_guard<std::mutex> lock(controlLock_);
    StopThread();
    state_ = State_Stopped;
    return S_OK;
  }

  HRESULT GetState(LONG, LONG* state) override {
    if (!state) return E_POINTER;
    std::lock_guard<std::mutex> lock(controlLock_);
    *state = state_;
    return S_OK;
  }

  // --- IMediaEventEx
  HRESULT GetEvent(LONG* code, LONG_PTR* param1, LONG_PTR* param2, LONG timeoutMs) override {
    if (!code || !param1 || !param2) return E_POINTER;
    std::unique_lock<std::mutex> lock(eventLock_);
    if (events_.empty() && timeoutMs != 0) {
      auto ready = [this] { return !events_.empty(); };
      if (timeoutMs < 0) eventAdded_.wait(lock, ready);
      else eventAdded_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    }
    if (events_.empty()) return E_ABORT;
    Event e = events_.front();
    events_.pop_front();
    *code = e.code;
    *param1 = e.param1;
    *param2 = e.param2;
    return S_OK;
  }

  HRESULT FreeEventParams(LONG, LONG_PTR, LONG_PTR) override { return S_OK; }

  HRESULT SetNotifyWindow(HWND window, UINT message, LONG_PTR instance) override {
    std::lock_guard<std::mutex> lock(eventLock_);
    notifyWindow_ = window;
    notifyMessage_ = message;
    notifyInstance_ = instance;
    return S_OK;
  }

  // --- IMediaSeeking
  HRESULT GetDuration(LONGLONG* duration) override {
    if (!duration) return E_POINTER;
    *duration = durationUs_.load() * 10;
    return S_OK;
  }

  HRESULT GetCurrentPosition(LONGLONG* current) override {
    if (!current) return E_POINTER;
    *current = std::min(positionUs_.load(), durationUs_.load()) * 10;
    return S_OK;
  }

  HRESULT SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG*, DWORD stopFlags) override {
    if ((stopFlags & AM_SEEKING_PositioningBitsMask) != AM_SEEKING_NoPositioning) return E_NOTIMPL;
    DWORD how = currentFlags & AM_SEEKING_PositioningBitsMask;
    if (how == AM_SEEKING_NoPositioning) return S_OK;
    if (!current) return E_POINTER;
    if (how != AM_SEEKING_AbsolutePositioning && how != AM_SEEKING_RelativePositioning) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(controlLock_);
    if (!format_) return E_UNEXPECTED;
    int64_t targetUs = *current / 10;
    if (how == AM_SEEKING_RelativePositioning) targetUs += positionUs_.load();
    targetUs = std::clamp<int64_t>(targetUs, 0, durationUs_.load());
    bool wasRunning = thread_.joinable();
    StopThread();
    SeekTo(targetUs);
    if (wasRunning) StartThread();
    return S_OK;
  }

  // --- IBasicAudio
  HRESULT put_Volume(LONG volume) override {
    if (volume < -10000 || volume > 0) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(audioLock_);
    if (!audioOut_) return E_NOTIMPL;
    volume_ = volume;
    audioOut_->SetVolume(volume);
    return S_OK;
  }

  HRESULT get_Volume(LONG* volume) override {
    if (!volume) return E_POINTER;
    std::lock_guard<std::mutex> lock(audioLock_);
    if (!audioOut_) return E_NOTIMPL;
    *volume = volume_;
    return S_OK;
  }

 private:
  // --- building

  HRESULT OpenMovie(const std::string& path) {
    source_ = std::make_unique<FileSource>();
    source_->file = plat::OpenFile(path, "rb");
    if (!source_->file) return HRESULT_FILE_NOT_FOUND;

    constexpr int kIoBuffer = 32768;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
    if (!buffer) return E_OUTOFMEMORY;
    io_ = avio_alloc_context(buffer, kIoBuffer, 0, source_.get(), ReadFile, nullptr, SeekFile);
    if (!io_) {
      av_free(buffer);
      return E_OUTOFMEMORY;
    }
    // The container is found from the bytes alone. A weak guess (a score a text file can reach) is no
    // container, nor are the demuxers that read single pictures or text as video.
    const AVInputFormat* probed = nullptr;
    int score = av_probe_input_buffer2(io_, &probed, "", nullptr, 0, 0);
    if (score <= AVPROBE_SCORE_MAX / 4 || !probed || IsPictureOrTextFormat(probed->name))
      return VFW_E_UNSUPPORTED_STREAM;
    format_ = avformat_alloc_context();
    if (!format_) return E_OUTOFMEMORY;
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (avformat_open_input(&format_, "", probed, nullptr) < 0) {
      format_ = nullptr;  // freed by the failed open
      return VFW_E_UNSUPPORTED_STREAM;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) return VFW_E_UNSUPPORTED_STREAM;
    startUs_ = format_->start_time != AV_NOPTS_VALUE ? format_->start_time : 0;

    bool hasVideo = false, hasAudio = false;
    const AVCodec* videoCodec = nullptr;
    int video = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
    if (video >= 0) {
      hasVideo = true;
      if (OpenVideo(video, videoCodec)) videoRendered_ = true;
    }
    const AVCodec* audioCodec = nullptr;
    int audio = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, video >= 0 ? video : -1, &audioCodec, 0);
    if (audio >= 0) {
      hasAudio = true;
      if (OpenAudio(audio, audioCodec)) audioRendered_ = true;
    }
    if (!hasVideo && !hasAudio) return VFW_E_UNSUPPORTED_STREAM;
    if (!videoRendered_ && !audioRendered_) return VFW_E_CANNOT_RENDER;

    int64_t duration = format_->duration != AV_NOPTS_VALUE ? format_->duration : 0;
    durationUs_ = std::max<int64_t>(duration, 0);
    SeekTo(0, /*seekDemuxer=*/false);
    return (hasVideo && !videoRendered_) || (hasAudio && !audioRendered_) ? VFW_S_PARTIAL_RENDER : S_OK;
  }

  static bool IsPictureOrTextFormat(const char* name) {
    if (!name) return true;
    std::string n = name;
    return n.find("_pipe") != std::string::npos || n.rfind("image2", 0) == 0 || n == "tty" ||
           n == "srt" || n == "webvtt" || n == "ass" || n == "lrc" || n == "txt" || n == "apng" ||
           n == "gif" || n == "bin" || n == "ansi";
  }

  bool OpenVideo(int index, const AVCodec* codec) {
    if (!codec || renderers_.empty()) return false;
    AVStream* stream = format_->streams[index];
    videoCodec_ = avcodec_alloc_context3(codec);
    if (!videoCodec_ || avcodec_parameters_to_context(videoCodec_, stream->codecpar) < 0 ||
        avcodec_open2(videoCodec_, codec, nullptr) < 0) {
      avcodec_free_context(&videoCodec_);
      return false;
    }
    int width = videoCodec_->width, height = videoCodec_->height;
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension) {
      avcodec_free_context(&videoCodec_);
      return false;
    }
    AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
    frameUs_ = rate.num > 0 && rate.den > 0 ? av_rescale(1000000, rate.den, rate.num) : 40000;
    if (frameUs_ <= 0 || frameUs_ > 10000000) frameUs_ = 40000;

    // Offer the 24-bit RGB picture to each renderer in the graph; the first that takes it is connected.
    CMediaType type = Rgb24VideoType(width, height, frameUs_ * 10);
    for (CBaseVideoRenderer* renderer : renderers_) {
      if (renderer->IsConnected() || renderer->CheckMediaType(&type) != S_OK) continue;
      if (FAILED(renderer->SetMediaType(&type))) continue;
      renderer->SetConnected(true);
      videoRenderer_ = renderer;
      break;
    }
    if (!videoRenderer_) {
      avcodec_free_context(&videoCodec_);
      return false;
    }
    videoIndex_ = index;
    width_ = width;
    height_ = height;
    return true;
  }

  bool OpenAudio(int index, const AVCodec* codec) {
    if (!codec) return false;
    AVStream* stream = format_->streams[index];
    audioCodec_ = avcodec_alloc_context3(codec);
    if (!audioCodec_ || avcodec_parameters_to_context(audioCodec_, stream->codecpar) < 0 ||
        avcodec_open2(audioCodec_, codec, nullptr) < 0) {
      avcodec_free_context(&audioCodec_);
      return false;
    }
    int rate = audioCodec_->sample_rate;
    int channels = audioCodec_->ch_layout.nb_channels;
    if (rate < 1000 || rate > 384000 || channels < 1) {
      avcodec_free_context(&audioCodec_);
      return false;
    }
    outChannels_ = channels >= 2 ? 2 : 1;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, outChannels_);
    if (swr_alloc_set_opts2(&resampler_, &outLayout, AV_SAMPLE_FMT_S16, rate, &audioCodec_->ch_layout,
                            audioCodec_->sample_fmt, rate, 0, nullptr) < 0 ||
        swr_init(resampler_) < 0) {
      swr_free(&resampler_);
      avcodec_free_context(&audioCodec_);
      return false;
    }
    std::unique_ptr<IMovieAudioOutput> output = CreateMovieAudioOutput();
    if (!output || !output->Open(rate, outChannels_)) {
      swr_free(&resampler_);
      avcodec_free_context(&audioCodec_);
      return false;
    }
    std::lock_guard<std::mutex> lock(audioLock_);
    audioOut_ = std::move(output);
    audioOut_->SetVolume(volume_);
    audioIndex_ = index;
    audioRate_ = rate;
    return true;
  }

  void CloseMovie() {
    pictures_.clear();
    pcm_.clear();
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    swr_free(&resampler_);
    avcodec_free_context(&videoCodec_);
    avcodec_free_context(&audioCodec_);
    if (format_) avformat_close_input(&format_);
    if (io_) {
      av_freep(&io_->buffer);
      avio_context_free(&io_);
    }
    source_.reset();
    {
      std::lock_guard<std::mutex> lock(audioLock_);
      audioOut_.reset();
    }
    if (videoRenderer_) videoRenderer_->SetConnected(false);
    videoRenderer_ = nullptr;
    videoRendered_ = audioRendered_ = false;
    videoIndex_ = audioIndex_ = -1;
  }

  // --- the streaming thread

  void StartThread() {
    stop_ = false;
    lastWallMs_ = Clock().Milliseconds();
    wallBaseUs_ = timeUs_;
    {
      std::lock_guard<std::mutex> lock(audioLock_);
      if (audioOut_) audioOut_->Start();
    }
    thread_ = std::thread([this] { Stream(); });
  }

  void StopThread() {
    if (thread_.joinable()) {
      stop_ = true;
      thread_.join();
    }
    std::lock_guard<std::mutex> lock(audioLock_);
    if (audioOut_) audioOut_->Stop();
  }

  // Moves the demuxer (unless this is the start of a new movie) and resets the decoders, the queues and
  // the clock to a position.
  void SeekTo(int64_t targetUs, bool seekDemuxer = true) {
    if (seekDemuxer) {
      int64_t ts = targetUs + startUs_;
      if (av_seek_frame(format_, -1, ts, AVSEEK_FLAG_BACKWARD) < 0 &&
          avformat_seek_file(format_, -1, std::numeric_limits<int64_t>::min(), ts, ts, 0) < 0 && targetUs == 0) {
        avio_seek(format_->pb, 0, SEEK_SET);
        avformat_flush(format_);
      }
      if (videoCodec_) avcodec_flush_buffers(videoCodec_);
      if (audioCodec_) avcodec_flush_buffers(audioCodec_);
      if (resampler_) swr_init(resampler_);
    }
    pictures_.clear();
    pcm_.clear();
    pcmStart_ = 0;
    demuxEnd_ = videoEnd_ = audioEnd_ = false;
    skipBeforeUs_ = targetUs;
    nextVideoPtsUs_ = targetUs;
    lastVideoEndUs_ = targetUs;
    nextAudioPtsUs_ = AV_NOPTS_VALUE;
    audioStarted_ = false;
    audioClockDone_ = false;
    timeUs_ = targetUs;
    wallBaseUs_ = targetUs;
    positionUs_ = targetUs;
    completeSent_ = false;
    std::lock_guard<std::mutex> lock(audioLock_);
    if (audioOut_) audioOut_->Flush();
  }

  void Stream() {
    while (!stop_) {
      WriteSound();
      int64_t now = MediaTime();
      positionUs_ = now;
      int64_t nextDueUs = PresentPictures(now);
      WriteSound();
      if (IsFinished(now)) {
        if (!completeSent_) {
          completeSent_ = true;
          durationUs_ = std::max(durationUs_.load(), now);
          positionUs_ = durationUs_.load();
          QueueEvent(EC_COMPLETE, 0, 0);
        }
        std::lock_guard<std::mutex> lock(audioLock_);
        if (audioOut_) audioOut_->Stop();
        return;
      }
      int64_t waitUs = kMaxWaitUs;
      if (nextDueUs != AV_NOPTS_VALUE) waitUs = std::clamp<int64_t>(nextDueUs - now, 1000, kMaxWaitUs);
      Clock().Sleep(static_cast<uint32_t>(waitUs / 1000));
    }
  }

  // Renders every picture that is due (dropping those whose successor is due as well); returns the time
  // of the next picture, or AV_NOPTS_VALUE when none is decoded yet.
  int64_t PresentPictures(int64_t now) {
    for (;;) {
      Fill();
      if (stop_ || pictures_.empty()) return AV_NOPTS_VALUE;
      if (pictures_.front().ptsUs > now) return pictures_.front().ptsUs;
      if (pictures_.size() >= 2 && pictures_[1].ptsUs <= now) {
        pictures_.pop_front();  // late: its successor is due already
        continue;
      }
      Picture picture = std::move(pictures_.front());
      pictures_.pop_front();
      lastVideoEndUs_ = picture.ptsUs + picture.durationUs;
      videoRenderer_->DoRenderSample(picture.sample.sample);
    }
  }

  bool IsFinished(int64_t now) {
    bool videoDone = !videoRendered_ || (videoEnd_ && pictures_.empty() && now >= lastVideoEndUs_);
    bool audioDone = !audioRendered_ || audioClockDone_ || (audioEnd_ && pcm_.size() == pcmStart_ && SoundPlayedOut());
    return videoDone && audioDone;
  }

  bool SoundPlayedOut() {
    std::lock_guard<std::mutex> lock(audioLock_);
    return !audioOut_ || audioOut_->FramesPlayed() >= audioOut_->FramesWritten();
  }

  // The clock (see the top of the file).
  int64_t MediaTime() {
    uint32_t nowMs = Clock().Milliseconds();
    int64_t wallUs = wallBaseUs_ + static_cast<int64_t>(static_cast<uint32_t>(nowMs - lastWallMs_)) * 1000;
    int64_t t = wallUs;
    if (audioRendered_ && audioStarted_ && !audioClockDone_) {
      uint64_t played = 0, written = 0;
      {
        std::lock_guard<std::mutex> lock(audioLock_);
        played = audioOut_->FramesPlayed();
        written = audioOut_->FramesWritten();
      }
      t = audioBaseUs_ + static_cast<int64_t>(played * 1000000 / static_cast<uint64_t>(audioRate_));
      if (audioEnd_ && pcm_.size() == pcmStart_ && played >= written) audioClockDone_ = true;
    }
    t = std::max(t, timeUs_);
    timeUs_ = t;
    wallBaseUs_ = t;
    lastWallMs_ = nowMs;
    return t;
  }

  // Demuxes and decodes until a few pictures are ready and the sound has data to write, or the file ends.
  void Fill() {
    while (!demuxEnd_ && !stop_) {
      bool needVideo = videoRendered_ && pictures_.size() < kVideoAhead;
      bool needAudio = audioRendered_ && PendingFrames() < static_cast<size_t>(audioRate_ / 4);
      if (!needVideo && !needAudio) break;
      // Limits for a file whose streams lie far apart (or whose pictures do not decode).
      if (pictures_.size() >= kVideoQueueCap) break;
      if (audioRendered_ && PendingFrames() > static_cast<size_t>(audioRate_) * 4) break;
      ReadPacket();
    }
  }

  size_t PendingFrames() const { return (pcm_.size() - pcmStart_) / static_cast<size_t>(outChannels_); }

  void ReadPacket() {
    AVPacket* packet = av_packet_alloc();
    if (!packet) {
      EndOfFile();
      return;
    }
    if (av_read_frame(format_, packet) < 0) {
      av_packet_free(&packet);
      EndOfFile();
      return;
    }
    if (packet->stream_index == videoIndex_ && videoRendered_) {
      if (avcodec_send_packet(videoCodec_, packet) >= 0) ReceivePictures();
    } else if (packet->stream_index == audioIndex_ && audioRendered_) {
      if (avcodec_send_packet(audioCodec_, packet) >= 0) ReceiveSound();
    }
    av_packet_free(&packet);
  }

  // The end of the file (or a read error, which ends the movie there): drain both decoders.
  void EndOfFile() {
    demuxEnd_ = true;
    if (videoRendered_) {
      avcodec_send_packet(videoCodec_, nullptr);
      ReceivePictures();
    }
    if (audioRendered_) {
      avcodec_send_packet(audioCodec_, nullptr);
      ReceiveSound();
      // Whatever the resampler still holds.
      FlushResampler();
    }
    videoEnd_ = true;
    audioEnd_ = true;
  }

  void ReceivePictures() {
    AVFrame* frame = av_frame_alloc();
    if (!frame) return;
    while (avcodec_receive_frame(videoCodec_, frame) >= 0) {
      AddPicture(frame);
      av_frame_unref(frame);
    }
    av_frame_free(&frame);
  }

  void AddPicture(AVFrame* frame) {
    AVStream* stream = format_->streams[videoIndex_];
    int64_t pts = frame->best_effort_timestamp;
    int64_t ptsUs = pts != AV_NOPTS_VALUE ? av_rescale_q(pts, stream->time_base, AVRational{1, 1000000}) - startUs_
                                          : nextVideoPtsUs_;
    nextVideoPtsUs_ = ptsUs + frameUs_;
    if (ptsUs + frameUs_ <= skipBeforeUs_) return;  // before the position sought
    if (frame->width <= 0 || frame->height <= 0) return;

    auto* sample = new MediaSample(static_cast<size_t>(width_) * 3 * static_cast<size_t>(height_));
    SampleRef ref(sample);
    scaler_ = sws_getCachedContext(scaler_, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                   width_, height_, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return;
    // swscale writes whole rows reliably only into aligned rows, so it converts into a scratch picture;
    // the rows then go into the sample packed and bottom-up (the last row of the picture first).
    size_t row = static_cast<size_t>(width_) * 3;
    int scratchStride = static_cast<int>((row + 63) & ~size_t{63});
    scratch_.resize(static_cast<size_t>(scratchStride) * static_cast<size_t>(height_) + 64);
    uint8_t* planes[4] = {scratch_.data(), nullptr, nullptr, nullptr};
    int strides[4] = {scratchStride, 0, 0, 0};
    if (sws_scale(scaler_, frame->data, frame->linesize, 0, frame->height, planes, strides) != height_) return;
    for (int y = 0; y < height_; ++y)
      std::memcpy(sample->Data() + static_cast<size_t>(height_ - 1 - y) * row,
                  scratch_.data() + static_cast<size_t>(y) * static_cast<size_t>(scratchStride), row);
    sample->SetTime(ptsUs * 10, (ptsUs + frameUs_) * 10);
    pictures_.push_back(Picture{std::move(ref), ptsUs, frameUs_});
  }

  void ReceiveSound() {
    AVFrame* frame = av_frame_alloc();
    if (!frame) return;
    while (avcodec_receive_frame(audioCodec_, frame) >= 0) {
      AddSound(frame);
      av_frame_unref(frame);
    }
    av_frame_free(&frame);
  }

  void AddSound(AVFrame* frame) {
    AVStream* stream = format_->streams[audioIndex_];
    if (nextAudioPtsUs_ == AV_NOPTS_VALUE) {
      int64_t pts = frame->best_effort_timestamp;
      nextAudioPtsUs_ = pts != AV_NOPTS_VALUE ? av_rescale_q(pts, stream->time_base, AVRational{1, 1000000}) - startUs_
                                              : skipBeforeUs_;
    }
    int capacity = swr_get_out_samples(resampler_, frame->nb_samples);
    if (capacity <= 0) return;
    Convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples, capacity);
  }

  void FlushResampler() {
    int capacity = swr_get_out_samples(resampler_, 0);
    if (capacity > 0) Convert(nullptr, 0, capacity);
  }

  void Convert(const uint8_t** input, int inputFrames, int capacity) {
    std::vector<int16_t> out(static_cast<size_t>(capacity) * static_cast<size_t>(outChannels_));
    uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(out.data())};
    int frames = swr_convert(resampler_, outPlanes, capacity, input, inputFrames);
    if (frames <= 0) return;
    int64_t startUs = nextAudioPtsUs_;
    nextAudioPtsUs_ += static_cast<int64_t>(frames) * 1000000 / audioRate_;
    int skip = 0;
    if (startUs < skipBeforeUs_)  // before the position sought
      skip = static_cast<int>(std::min<int64_t>(frames, (skipBeforeUs_ - startUs) * audioRate_ / 1000000));
    if (skip >= frames) return;
    if (pcm_.size() == pcmStart_) {
      pcm_.clear();
      pcmStart_ = 0;
      pcmPtsUs_ = startUs + static_cast<int64_t>(skip) * 1000000 / audioRate_;
    }
    pcm_.insert(pcm_.end(), out.begin() + skip * outChannels_, out.begin() + frames * outChannels_);
  }

  // Writes decoded sound ahead of the output's play position, as much as it takes.
  void WriteSound() {
    if (!audioRendered_) return;
    Fill();
    size_t pending = PendingFrames();
    if (pending == 0) return;
    std::lock_guard<std::mutex> lock(audioLock_);
    int writable = audioOut_->Writable();
    if (writable <= 0) return;
    int frames = static_cast<int>(std::min<size_t>(pending, static_cast<size_t>(writable)));
    if (!audioStarted_) {
      audioStarted_ = true;
      // The clock starts at the first picture when the sound starts after it (ASF files often put their
      // first sound a few frames in): silence leads the sound in, so that no picture before the sound's
      // first sample is late the moment the sound clock takes over.
      int64_t startUs = pcmPtsUs_;
      if (videoRendered_ && !pictures_.empty()) startUs = std::min(startUs, pictures_.front().ptsUs);
      // (A file whose sound starts very late gets at most kMaxLeadUs of it; the clock jumps over the rest.)
      audioBaseUs_ = std::max({startUs, timeUs_, pcmPtsUs_ - kMaxLeadUs});
      if (pcmPtsUs_ > audioBaseUs_) {
        const size_t lead = static_cast<size_t>((pcmPtsUs_ - audioBaseUs_) * audioRate_ / 1000000);
        pcm_.insert(pcm_.begin() + static_cast<std::ptrdiff_t>(pcmStart_), lead * static_cast<size_t>(outChannels_),
                    int16_t{0});
        pcmPtsUs_ -= static_cast<int64_t>(lead) * 1000000 / audioRate_;
        pending = PendingFrames();
        frames = static_cast<int>(std::min<size_t>(pending, static_cast<size_t>(writable)));
      }
    }
    {
      // Sound whose time has passed (the clock ran before it came, or the output ran dry) is skipped,
      // so that sound and pictures stay together.
      uint64_t outWritten = audioOut_->FramesWritten();
      int64_t writeAtUs = audioBaseUs_ + static_cast<int64_t>(outWritten * 1000000 / static_cast<uint64_t>(audioRate_));
      if (pcmPtsUs_ + kLateSoundUs < writeAtUs) {
        size_t late = static_cast<size_t>((writeAtUs - pcmPtsUs_) * audioRate_ / 1000000);
        late = std::min(late, pending);
        pcmStart_ += late * static_cast<size_t>(outChannels_);
        pcmPtsUs_ += static_cast<int64_t>(late) * 1000000 / audioRate_;
        pending -= late;
        frames = static_cast<int>(std::min<size_t>(pending, static_cast<size_t>(writable)));
        if (frames == 0) return;
      }
    }
    audioOut_->Write(pcm_.data() + pcmStart_, frames);
    pcmStart_ += static_cast<size_t>(frames) * static_cast<size_t>(outChannels_);
    pcmPtsUs_ += static_cast<int64_t>(frames) * 1000000 / audioRate_;
    if (pcmStart_ == pcm_.size()) {
      pcm_.clear();
      pcmStart_ = 0;
    } else if (pcmStart_ > (1u << 16)) {
      pcm_.erase(pcm_.begin(), pcm_.begin() + static_cast<std::ptrdiff_t>(pcmStart_));
      pcmStart_ = 0;
    }
  }

  // --- events

  void QueueEvent(LONG code, LONG_PTR param1, LONG_PTR param2) {
    HWND window;
    UINT message;
    LONG_PTR instance;
    {
      std::lock_guard<std::mutex> lock(eventLock_);
      events_.push_back(Event{code, param1, param2});
      window = notifyWindow_;
      message = notifyMessage_;
      instance = notifyInstance_;
    }
    eventAdded_.notify_all();
    if (window) PostGraphMessage(window, message, 0, static_cast<LPARAM>(instance));
  }

  // Control state (guarded by controlLock_ against other control calls).
  std::mutex controlLock_;
  std::vector<CBaseVideoRenderer*> renderers_;
  std::vector<std::string> names_;
  LONG state_ = State_Stopped;
  std::thread thread_;
  std::atomic<bool> stop_{false};

  // The movie (owned by the streaming thread while it runs).
  std::unique_ptr<FileSource> source_;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* videoCodec_ = nullptr;
  AVCodecContext* audioCodec_ = nullptr;
  SwsContext* scaler_ = nullptr;
  SwrContext* resampler_ = nullptr;
  CBaseVideoRenderer* videoRenderer_ = nullptr;
  bool videoRendered_ = false, audioRendered_ = false;
  int videoIndex_ = -1, audioIndex_ = -1;
  int width_ = 0, height_ = 0;
  int64_t frameUs_ = 40000;
  int audioRate_ = 0, outChannels_ = 2;
  int64_t startUs_ = 0;

  std::deque<Picture> pictures_;
  std::vector<uint8_t> scratch_;
  std::vector<int16_t> pcm_;
  size_t pcmStart_ = 0;
  int64_t pcmPtsUs_ = 0;
  bool demuxEnd_ = false, videoEnd_ = false, audioEnd_ = false;
  int64_t skipBeforeUs_ = 0;
  int64_t nextVideoPtsUs_ = 0;
  int64_t nextAudioPtsUs_ = AV_NOPTS_VALUE;
  int64_t lastVideoEndUs_ = 0;
  bool audioStarted_ = false, audioClockDone_ = false;
  int64_t audioBaseUs_ = 0;
  int64_t timeUs_ = 0, wallBaseUs_ = 0;
  uint32_t lastWallMs_ = 0;
  bool completeSent_ = false;
  std::atomic<int64_t> positionUs_{0};
  std::atomic<int64_t> durationUs_{0};

  // The sound output (its own lock: the volume is set from the main thread).
  std::mutex audioLock_;
  std::unique_ptr<IMovieAudioOutput> audioOut_;
  LONG volume_ = 0;

  // Events.
  std::mutex eventLock_;
  std::condition_variable eventAdded_;
  std::deque<Event> events_;
  HWND notifyWindow_ = nullptr;
  UINT notifyMessage_ = 0;
  LONG_PTR notifyInstance_ = 0;
};

}  // namespace

HRESULT CreateFilterGraph(IGraphBuilder** graph) {
  if (!graph) return E_POINTER;
  // FFmpeg's own notes on damaged data would only clutter the program's output.
  static std::once_flag quiet;
  std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
  *graph = new (std::nothrow) FilterGraph();
  return *graph ? S_OK : E_OUTOFMEMORY;
}

}  // namespace plat::dshow
