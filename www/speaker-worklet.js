// The speaker's samples on the audio thread: a short queue the page keeps
// filled. Whenever fewer than `queue_samples` are queued or asked for, it
// asks the page for `chunk_samples` more; when the queue runs dry it plays
// silence rather than stop.
const chunk_samples = 256; // 5.3 ms at 48 kHz
const queue_samples = 768; // 16 ms

class SpeakerFeed extends AudioWorkletProcessor {
  constructor() {
    super();
    this.chunks = []; // Float32Arrays from the page, oldest first
    this.head = 0; // samples of the first chunk already played
    this.queued = 0; // samples waiting to be played
    this.asked = 0; // samples asked for and not yet come
    this.port.onmessage = (event) => {
      this.chunks.push(event.data);
      this.queued += event.data.length;
      this.asked = Math.max(0, this.asked - event.data.length);
    };
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    while (this.queued + this.asked < queue_samples) {
      this.port.postMessage(chunk_samples);
      this.asked += chunk_samples;
    }
    let filled = 0;
    while (filled < out.length && this.chunks.length > 0) {
      const first = this.chunks[0];
      const count = Math.min(out.length - filled, first.length - this.head);
      out.set(first.subarray(this.head, this.head + count), filled);
      filled += count;
      this.head += count;
      this.queued -= count;
      if (this.head === first.length) {
        this.chunks.shift();
        this.head = 0;
      }
    }
    out.fill(0, filled);
    return true;
  }
}

registerProcessor("speaker-feed", SpeakerFeed);
