// The speaker on the audio thread: samples from the page (a SpeakerQueue,
// loaded into this scope before this file) to the output.
"use strict";

// At 48 kHz: play from 25 ms queued, never more than 100 ms behind.
const start_samples = 1200;
const most_samples = 4800;

class SpeakerFeed extends AudioWorkletProcessor {
  constructor() {
    super();
    this.queue = new globalThis.SpeakerQueue(start_samples, most_samples);
    // Samples, or "clear" when the page's sound goes to sleep.
    this.port.onmessage = (event) => {
      if (event.data === "clear") this.queue.clear();
      else this.queue.push(event.data);
    };
  }

  process(inputs, outputs) {
    this.queue.pull(outputs[0][0]);
    return true;
  }
}

registerProcessor("speaker-feed", SpeakerFeed);
